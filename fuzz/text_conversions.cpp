// Decoders of outside text: UTF-8 and UTF-16 in both modes, list-item
// escaping, list cutting, number scanning and password stored forms.

#include "framework/BasicConversion.h"
#include "framework/StringParser.h"
#include "framework/Utf8Utf16.h"
#include "framework/utilities.h"
#include "platform/password/KZPassword.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Runs the same input bytes through each decoder in turn, with no result passed from one step to
// the next. Most results are dropped; the target aborts when decoded wide text cannot be encoded
// again, or when an escaped list item does not decode to itself. Only the password object outlives
// a call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    for (ConversionFlags flags : {strictConversion, lenientConversion}) {
        // Ten ASCII bytes need ten units but get six here, so the converter also has to stop at
        // the end of its target.
        std::vector<unsigned short> units(size / 2 + 1);
        const unsigned char* source = data;
        unsigned short* target = units.data();
        ConvertUTF8toUTF16(&source, data + size, &target, units.data() + units.size(), flags);

        std::vector<unsigned short> wideInput(size / 2);
        // Pairs are read low byte first; an odd last byte is left out.
        for (size_t i = 0; i < wideInput.size(); ++i)
            wideInput[i] = static_cast<unsigned short>(data[2 * i] | data[2 * i + 1] << 8);
        // A unit can take three bytes: ten input bytes make five units, up to 15 bytes for a room
        // of 13.
        std::vector<unsigned char> bytes(size + 3);
        const unsigned short* wideSource = wideInput.data();
        unsigned char* byteTarget = bytes.data();
        ConvertUTF16toUTF8(&wideSource, wideInput.data() + wideInput.size(), &byteTarget, bytes.data() + bytes.size(),
                           flags);
    }
    std::wstring wide;
    if (utf8ToUnicode(text, wide) == 0) {
        std::string back;
        if (unicodeToUtf8(wide, back) != 0) std::abort();
    }

    std::string item = text;
    transform_string_decode(item, ' ', '+');
    std::string encoded = text;
    transform_string_encode(encoded, ' ', '+');
    if (transform_string_decode(encoded, ' ', '+') != text) std::abort();

    StringParser parser(text, ';');
    parser.getComponents(static_cast<int>(size % 5));

    long long number = 0;
    BasicConversion::fromString(number, text);
    unsigned long long hex = 0;
    BasicConversion::fromHexString(hex, text);
    double real = 0;
    BasicConversion::fromString(real, text);

    static const char* temp = std::getenv("TMPDIR");
    // Built on the first input and kept for the whole process.
    static KZPassword password(std::string(temp ? temp : "/tmp") + "/fuzz-keys");
    char plain[2048];
    unsigned long capacity = sizeof plain;
    password.decrypt(text.c_str(), plain, &capacity);
    return 0;
}
