#pragma once
// Path helpers of the base library; the delimiter is "/".

#include "platform/base/CYulError.h"

#include <string>

// The delimiter that joins a path with further fields in one text, where a
// path delimiter would be read as part of the path.
constexpr char KZ_ALTERNATE_PATH_DELIMITER = '|';

class FXPath {
public:
    static constexpr const char* kDelimiter = "/";

    // Appends `component` to `path` with exactly one delimiter between them.
    // An empty path takes the component as it is. `flags` is accepted for the
    // library's signature; no flag is defined.
    static CYulError Append(std::string& path, const std::string& component, int flags);
    static CYulError RemoveTrailingDelimiter(std::string& path);
    static CYulError AppendTrailingDelimiter(std::string& path);
    // True when both name the same path: equal texts once trailing
    // delimiters are dropped ("/data/" is "/data"; the root stays "/").
    static bool IsSamePathAs(const std::string& first, const std::string& second);
    // True when something (a file or a folder) exists at `path`.
    static bool DoesPathExist(const std::string& path);
    // The folder that holds the path's last component, and that component;
    // "/" and "\\" both separate (a client's path may be either), trailing
    // separators are dropped. An error for a path without a component.
    static CYulError SplitParentPath(const std::string& path, std::string& parent, std::string& last);
};

// `component` appended to `path` with one separator, a backslash when the
// path separates by backslashes, else "/".
void path_append(std::string& path, const std::string& component);
