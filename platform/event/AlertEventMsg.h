#pragma once
// One entry of an alert's comment: the start of a comment or one argument.

#include <string>

struct AlertEventMsg {
    enum ArgumentType {
        kUShort = 4,
        kInt = 5,
        kUInt = 6,
        kULong = 8,
        kText = 11,
        kCommentStart = 14,
    };

    long m_eventMessageId = 0;
    long m_commentMessageId = 0;
    long m_argumentType = 0;
    long m_sequence = 0;
    std::string m_text;
};
