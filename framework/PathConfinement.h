#pragma once
// Paths a request names, kept to where they belong. A path is resolved
// first (made absolute, links and "." or ".." followed through the part of
// it that exists) and only then checked, so that neither ".." nor a link
// inside a folder leads out of it. The server's own folders are refused
// whatever a path is kept to: the password key folder and the database's
// folder, each with everything below it.

#include <string>
#include <vector>

// `path` resolved; the part that does not exist (or lies below a file) is
// joined as written. Empty when it cannot be resolved: an empty path, a
// link that leads nowhere or loops, a ".." after a part that does not
// exist, a name in a folder that cannot be searched.
std::string resolvedPath(const std::string& path);

// The resolved path when it is one of `folders` or lies below one (each
// folder resolved too; an empty one counts for none) and is not in the
// server's own folders; empty otherwise.
std::string pathInside(const std::string& path, const std::vector<std::string>& folders);

// The resolved path of a place the request's job is to choose (a DR
// destination, an export target) when it is not in the server's own
// folders; empty otherwise.
std::string pathOutsideServerFolders(const std::string& path);
