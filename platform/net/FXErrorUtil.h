#pragma once
// Error values of the base library from Windows-style error numbers.

#include "platform/base/CYulError.h"

#include <string>

class FXErrorUtil {
public:
    // An error whose code is 0x8007xxxx with `code` in the low 16 bits.
    static CYulError ErrorWin32(const FXCodeLocation& location, unsigned int code, std::string text) {
        return CYulError(0x80070000u | (code & 0xFFFFu), location, std::move(text));
    }
};
