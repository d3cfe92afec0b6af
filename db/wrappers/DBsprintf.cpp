#include "db/wrappers/DBsprintf.h"

#include <cstring>

namespace {

// The longest text a number conversion of formatSql writes.
constexpr size_t kIntegerRoom = 21;
constexpr size_t kNumberRoom = 64;

}  // namespace

size_t DBsizeof(const char* format, const SqlArg* args, size_t count) {
    size_t n = format ? std::strlen(format) : 0;
    for (size_t i = 0; i < count; ++i) {
        switch (args[i].kind) {
        case SqlArg::Text: n += args[i].text ? doubledLength(args[i].text) : 0; break;
        case SqlArg::Double: n += kNumberRoom; break;
        case SqlArg::None: break;
        default: n += kIntegerRoom; break;
        }
    }
    return n;
}

int DBsprintf(char* buffer, size_t capacity, const char* format, const SqlArg* args, size_t count, std::string* error) {
    if (capacity > 0) buffer[0] = '\0';
    std::string text, why;
    if (!formatSql(format, args, count, &text, &why)) {
        if (error) *error = why;
        return -1;
    }
    if (text.size() >= capacity) {
        if (error)
            *error = "formatted text of " + std::to_string(text.size()) + " characters does not fit " +
                     std::to_string(capacity) + " bytes";
        return -1;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}
