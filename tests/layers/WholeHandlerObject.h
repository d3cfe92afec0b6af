#pragma once
// The whole handler object in the handler folders: a source includes its folder's class header
// (and the class header of a folder it calls, reached through `Callee::of(app())`); only the
// sources the allow list names, each with its reason, include framework/EvAppMgr.h, so that an
// edit of a folder's *Methods.inc rebuilds that folder and its callers, not the tree.

#include <string>
#include <vector>

// What is wrong, one line each: a source of `folders` (each folder's own files, not its
// subfolders') that includes framework/EvAppMgr.h without a row of the list at `listPath`, a row
// without a reason and a row whose file does not include it. The list's rows read
// "FILE: REASON"; blank lines and lines starting with # are left out.
std::vector<std::string> wholeObjectIncludes(const std::string& root, const std::vector<std::string>& folders,
                                             const std::string& listPath);
