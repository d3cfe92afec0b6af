#pragma once
// Error values of the base library. Every failure made here has bit 31 set,
// so IsError() holds for it whatever the number it carries; IsInt() compares
// that number.

#include "platform/base/CYulError.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

class FXErrorUtil {
public:
    static constexpr uint32_t kFailureBit = 0x80000000u;

    // An error whose code is 0x8007xxxx with `code` in the low 16 bits.
    static CYulError ErrorWin32(const FXCodeLocation& location, unsigned int code, std::string text) {
        return CYulError(0x80070000u | (code & 0xFFFFu), location, std::move(text));
    }
    // A failure carrying `code` (negative codes as they are), its text formatted.
    static CYulError ErrorInt(const FXCodeLocation& location, int code, const char* format, ...)
        __attribute__((format(printf, 3, 4))) {
        char text[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        return CYulError(kFailureBit | static_cast<uint32_t>(code), location, text);
    }
    // A failure carrying the system error number `number`; without a text,
    // the number's description.
    static CYulError ErrorErrNo(const FXCodeLocation& location, int number, const std::string& text) {
        return CYulError(kFailureBit | static_cast<uint32_t>(number), location,
                         text.empty() ? std::string(std::strerror(number)) : text);
    }
    // True when `error` is a failure carrying `code`.
    static bool IsInt(const CYulError& error, int code) {
        return error.IsError() && error.GetErrorCode() == (kFailureBit | static_cast<uint32_t>(code));
    }
};

#define FX_HERE FXCodeLocation(__FILE__, __func__, __LINE__)
