#pragma once
// Conversion between UTF-8 and UTF-16, and between wide strings and UTF-8.

#include <string>

enum ConversionFlags { strictConversion = 0, lenientConversion = 1 };

enum ConversionResult {
    conversionOK = 0,     // converted completely
    sourceExhausted = 1,  // the source ends inside a sequence
    targetExhausted = 2,  // the target is full
    sourceIllegal = 3     // the source holds an illegal sequence
};

// Result codes of the wide-string wrappers.
constexpr int kUtfNoMemory = -11111;
constexpr int kUtfConversionFailed = -33333;

// Whether a sequence of 1 to 4 bytes is well formed UTF-8 (surrogate code
// points pass).
bool isLegalUTF8(const unsigned char* sequence, int length);

// Both move *sourceStart and *targetStart to where conversion stopped. In
// strict mode an encoded or unpaired surrogate is illegal; in lenient mode it
// passes as one unit.
ConversionResult ConvertUTF8toUTF16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                                    unsigned short** targetStart, unsigned short* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF8(const unsigned short** sourceStart, const unsigned short* sourceEnd,
                                    unsigned char** targetStart, unsigned char* targetEnd, ConversionFlags flags);

// Through 16-bit units: a wide character keeps only its low 16 bits, and a
// character above U+FFFF read from UTF-8 comes out as its two surrogates.
// Both stop at an embedded NUL. 0, or kUtfNoMemory / kUtfConversionFailed with
// the output unchanged.
int unicodeToUtf8(const std::wstring& input, std::string& output);
int utf8ToUnicode(const std::string& input, std::wstring& output);

// On this platform the wide form of a text is the narrow text itself.
// Exported for the modules that load the library.
std::string StringToWString(std::string text);
