#pragma once
// Why a network test between two hosts failed, as a sentence part: the
// catalogue's reason of the test's result code.

#include <string>

// The reason of a nonzero result `code` in the locale `localeId`: the listed
// reason of the code, else the generic reason with the code itself.
std::string networkCheckReason(int code, long localeId);
