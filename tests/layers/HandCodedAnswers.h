#pragma once
// The check that handlers leave the envelope to their frame: no file of a
// handler folder writes a generic response by hand, begins or ends a reply,
// or reaches past its item writer to the reply, and no entry (a member that
// takes the request's envelope and its text) decodes the request text or
// checks the browser session itself. The frames themselves are the files
// that may.

#include <string>
#include <vector>

// The handler folders as the top-level CMakeLists.txt lists them
// (APPMGR_HANDLER_FOLDERS).
std::vector<std::string> handlerFolders(const std::string& root);

// What is wrong, one line each ("FILE:LINE: what"); empty when every handler
// file keeps to its frame. `folders` are the handler folders below `root`.
std::vector<std::string> handCodedAnswers(const std::string& root, const std::vector<std::string>& folders);
