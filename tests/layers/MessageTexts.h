#pragma once
// The check that every message id the library's code writes, or its
// catalogue definitions (platform/itemdefs) name, has a text in the message
// catalogue (platform/event/messages.txt), or is one of the ids whose text
// is not known (kept in the check's own list).

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when every id in
// use has a text. `withoutText` lists the ids known to have none.
std::vector<std::string> messagesWithoutText(const std::string& root, const std::vector<unsigned long>& withoutText);

// The ids of the library's code that the catalogue has no text for.
const std::vector<unsigned long>& messagesOfUnknownText();
