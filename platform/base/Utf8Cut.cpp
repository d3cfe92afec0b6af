#include "platform/base/Utf8Cut.h"

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view utf8Prefix(std::string_view text, size_t characters) {
    if (text.size() <= characters) return text;
    size_t started = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i]) && started++ == characters) return text.substr(0, i);
    }
    return text;
}

std::string_view utf8PrefixWithin(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    while (end > 0 && isContinuation(text[end])) --end;
    return text.substr(0, end);
}

void utf8CopyWithin(char* field, size_t size, std::string_view text) {
    if (size == 0) return;
    const std::string_view kept = utf8PrefixWithin(text, size - 1);
    kept.copy(field, kept.size());
    field[kept.size()] = '\0';
}
