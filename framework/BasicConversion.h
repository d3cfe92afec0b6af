#pragma once
// Text to number and back through the C library's scanner and formatter.
// fromString/fromHexString store into `out` only when the scanner matched;
// toString/toHexString replace `out` with the formatted text. Nothing throws,
// nothing is logged.
//
// Formats: bool "1"/"0"; char and unsigned char the character itself;
// short %hd, unsigned short %hu / hex %hx; int %d; unsigned int %u / %x;
// long %ld; unsigned long %lu / %lx; long long %lld / %llx;
// unsigned long long %llu / %llx; float and double %f. Hex texts are
// written with a "0x" prefix and read with or without one.

#include <string>

class BasicConversion {
public:
    // True unless the text is empty, starts with '0' or is exactly "false".
    static void fromString(bool& out, const std::string& text);
    // The first character; NUL for an empty text.
    static void fromString(char& out, const std::string& text);
    static void fromString(unsigned char& out, const std::string& text);
    static void fromString(short& out, const std::string& text);
    static void fromString(unsigned short& out, const std::string& text);
    static void fromString(int& out, const std::string& text);
    static void fromString(unsigned int& out, const std::string& text);
    static void fromString(long& out, const std::string& text);
    static void fromString(unsigned long& out, const std::string& text);
    static void fromString(long long& out, const std::string& text);
    static void fromString(unsigned long long& out, const std::string& text);
    static void fromString(float& out, const std::string& text);
    static void fromString(double& out, const std::string& text);

    static void fromHexString(unsigned short& out, const std::string& text);
    static void fromHexString(unsigned int& out, const std::string& text);
    static void fromHexString(unsigned long& out, const std::string& text);
    static void fromHexString(long long& out, const std::string& text);
    static void fromHexString(unsigned long long& out, const std::string& text);

    static void toString(bool value, std::string& out);
    // The NUL character gives the empty text.
    static void toString(char value, std::string& out);
    static void toString(unsigned char value, std::string& out);
    static void toString(short value, std::string& out);
    static void toString(unsigned short value, std::string& out);
    static void toString(int value, std::string& out);
    static void toString(unsigned int value, std::string& out);
    static void toString(long value, std::string& out);
    static void toString(unsigned long value, std::string& out);
    static void toString(long long value, std::string& out);
    static void toString(unsigned long long value, std::string& out);
    static void toString(float value, std::string& out);
    static void toString(double value, std::string& out);

    static void toHexString(unsigned short value, std::string& out);
    static void toHexString(unsigned int value, std::string& out);
    static void toHexString(unsigned long value, std::string& out);
    static void toHexString(long long value, std::string& out);
    static void toHexString(unsigned long long value, std::string& out);
};
