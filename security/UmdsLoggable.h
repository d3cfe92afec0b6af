#pragma once
// A request, answer, settings or mail text for the log: the message it holds
// with every password as "********"; a text that holds no message is not
// shown ("(no message)"), an empty one stays empty.

#include <string>

std::string umdsLoggable(const std::string& text);
