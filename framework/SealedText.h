#pragma once
// A text sealed for the caller's secure connection, as a legacy reply sends it.

#include <cstddef>
#include <string>
#include <vector>

struct MessageInfo;

// `text` sealed into `sealed`; false when the caller has no secure
// connection or the sealed form is longer than `limit`.
bool sealForCaller(const MessageInfo* info, const std::string& text, size_t limit, std::vector<unsigned char>& sealed);
