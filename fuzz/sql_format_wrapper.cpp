// The wrappers' where and update formatter: whatever the format and the
// arguments, the text fits the room the wrapper computes, and a text value
// placed in quotes stays one SQL string literal.

#include "db/wrappers/DBsprintf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// True when `text` is one literal '...' whose inner quotes all come in pairs.
bool isOneLiteral(const std::string& text) {
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return false;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '\'') continue;
        if (text[i + 1] != '\'' || i + 2 == text.size()) return false;
        ++i;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First byte: how many texts; then the format and the texts, split at NUL.
    if (size == 0) return 0;
    size_t textCount = data[0] % 4;
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    const std::string& format = parts[0];
    std::vector<SqlArg> args;
    for (size_t i = 1; i < parts.size() && args.size() < textCount; ++i) args.emplace_back(parts[i].c_str());
    for (size_t i = 1; i < parts.size() && args.size() < 8; ++i) args.emplace_back(static_cast<int>(parts[i].size()));

    size_t capacity = 2 * (DBsizeof(format.c_str(), args.data(), args.size()) + 25);
    std::vector<char> buffer(capacity);
    std::string error;
    int length = DBsprintf(buffer.data(), capacity, format.c_str(), args.data(), args.size(), &error);
    if (length < 0 && error.rfind("formatted text of", 0) == 0) std::abort();
    if (length >= 0 && std::strlen(buffer.data()) != static_cast<size_t>(length)) std::abort();

    if (parts.size() > 1) {
        SqlArg value(parts[1].c_str());
        std::vector<char> literal(2 * (DBsizeof("'%s'", &value, 1) + 25));
        if (DBsprintf(literal.data(), literal.size(), "'%s'", &value, 1) < 0) std::abort();
        if (!isOneLiteral(literal.data())) std::abort();
    }
    return 0;
}
