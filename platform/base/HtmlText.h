#pragma once
// A text shown inside an HTML page: the characters that markup gives a
// meaning (& < > " ') written as entities, so that a stored name or message
// reads as itself.

#include <string>
#include <string_view>

std::string htmlText(std::string_view text);
