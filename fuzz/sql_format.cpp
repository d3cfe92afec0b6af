// The SQL formatter and the dialect rewrite on arbitrary formats, texts and
// numbers: no crash, and a text value never ends up outside its literal in
// the bound form.

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlFormat.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string format = input.substr(0, split);
    std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);
    text = text.substr(0, text.find('\0'));
    long long number = 0;
    std::memcpy(&number, data, size < sizeof number ? size : sizeof number);
    const SqlArg args[] = {SqlArg(text.c_str()), SqlArg(static_cast<int>(number)), SqlArg(number), SqlArg(text)};
    for (size_t count = 0; count <= 4; ++count) {
        std::string out, error;
        SqlBound bound;
        if (formatSql(format.c_str(), args, count, &out, &error, &bound)) {
            SqlDialect::rewrite(out);
            SqlDialect::rewrite(bound.sql);
            for (const DbValue& value : bound.params)
                if (value.kind() == DbValue::Text && value.asText() != text) __builtin_trap();
        }
    }
    SqlDialect::rewrite(input);
    std::string doubled = doubleQuotes(text.c_str());
    if (doubled.size() != doubledLength(text.c_str())) __builtin_trap();
    return 0;
}
