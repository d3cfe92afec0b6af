#pragma once
// The checks of the message ids in the library's code: every id of the
// library's ranges that the code writes (or its catalogue definitions in
// platform/itemdefs name) has a text in the message catalogue
// (the files of platform/event/messages/), and the handler folders write ids
// by their names (Msg::Name of catalogue/messages/AREA.h; the XML handlers' own failure codes
// 0xB000x by theirs in framework/XmlErrors.h), never as bare numbers.

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when every id in
// use has a text.
std::vector<std::string> messagesWithoutText(const std::string& root);

// What is wrong, one line each ("FILE:LINE: what"); empty when no file of the
// handler `folders` below `root` writes a message id or an XML failure code as
// a number.
std::vector<std::string> bareMessageIds(const std::string& root, const std::vector<std::string>& folders);
