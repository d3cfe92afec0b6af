#include "db/wrappers/CursorWrapper.h"

#include "db/wrappers/DBsprintf.h"

#include <vector>

namespace {

constexpr char kXml10[] = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr char kXml11[] = "<?xml version='1.1' encoding='utf-8' ?>";

}  // namespace

namespace wrapper_detail {

bool formatClause(const char* format, const SqlArg* args, size_t count, std::string* text) {
    size_t capacity = 2 * (DBsizeof(format, args, count) + 25);
    std::vector<char> buffer(capacity);
    int length = DBsprintf(buffer.data(), capacity, format, args, count);
    if (length < 0) return false;
    text->assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

std::string literalFormat(const std::string& text) {
    std::string format;
    format.reserve(text.size());
    for (char c : text) {
        format += c;
        if (c == '%') format += '%';
    }
    return format;
}

void traceWhere(const char* tag, const char* kindLabel, const std::string& table, const std::string& clause) {
    if (kindLabel == TABLE) EvDebug::DebugLvl(tag, 10, "TABLE -> %s {%s}", table.c_str(), clause.c_str());
    else if (kindLabel == CURSOR) EvDebug::DebugLvl(tag, 10, "CURSOR ->  %s {%s}", table.c_str(), clause.c_str());
    else if (kindLabel == SPROC) EvDebug::DebugLvl(tag, 10, "STORED PROC -> %s {%s}", table.c_str(), clause.c_str());
}

void placeXml(std::string& xml, const std::string& text, bool xml11, bool addDeclaration) {
    if (text.empty()) return;
    if (!addDeclaration) xml = text;
    else xml = (xml11 ? kXml11 : kXml10) + text;
}

}  // namespace wrapper_detail
