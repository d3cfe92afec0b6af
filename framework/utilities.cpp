/*
 * Stateless helpers for trimming and escaping text, classifying application types and turning a
 * date into Unix time. The encode and decode functions are a pair and must be given the same
 * special and escape characters; both rewrite the caller's string and return it.
 */
#include "framework/utilities.h"

#include "catalogue/AppType.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

namespace {

constexpr char kEmptyMarker = '`';

bool isWhiteSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The range test comes first, so bytes from 0x80 up are rejected whatever the locale says.
    return byte < 0x80 && std::isspace(byte);
}

}  // namespace

void trimWhiteSpace(std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    // The backward search stops at first, so a blank text gives last equal to first and ends up
    // empty.
    const auto last = std::find_if_not(text.rbegin(), std::string::reverse_iterator(first), isWhiteSpace).base();
    // The tail goes first because erasing the front would invalidate last.
    text.erase(last, text.end());
    text.erase(text.begin(), first);
}

std::string& transform_string_encode(std::string& text, char special, char escape) {
    if (text.empty()) {
        text.assign(1, kEmptyMarker);
        return text;
    }
    std::string encoded;
    encoded.reserve(text.size() + text.size() / 4 + 2);
    std::size_t i = 0;
    // Doubling keeps a real leading marker distinct from the empty text, which is a single marker.
    if (text[0] == kEmptyMarker) {
        encoded.append(2, kEmptyMarker);
        i = 1;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // With ' ' and '+', "a b+c" becomes "a+1b+2c".
        if (c == special) {
            encoded += escape;
            encoded += '1';
        } else if (c == escape) {
            encoded += escape;
            encoded += '2';
        } else {
            encoded += c;
        }
    }
    text.swap(encoded);
    return text;
}

std::string& transform_string_decode(std::string& text, char special, char escape) {
    if (text.empty()) return text;
    std::string decoded;
    decoded.reserve(text.size());
    // Dropping one leading marker undoes both cases: "`" becomes empty and "``a" becomes "`a".
    std::size_t i = text[0] == kEmptyMarker ? 1 : 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == escape && i + 1 < text.size()) {
            decoded += text[i + 1] == '1' ? special : escape;
            ++i;
        } else {
            decoded += c;
        }
    }
    text.swap(decoded);
    return text;
}

bool IsUnixTypeFS(unsigned long appType) { return AppTypeSet::unixFileSystems(appType); }

int GetSCPjOVType(unsigned long appType) {
    switch (appType) {
    case 1:
    case 93: return 1;
    case 11:
    case 33:
    case 34:
    case 42:
    case 43:
    case 91: return 2;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 29:
    case 36:
    case 38:
    case 63:
    case 74: return 3;
    case 12:
    case 86: return 4;
    default: return 0;
    }
}

bool IsBackupSetCaseSensitive(unsigned long appType) { return AppTypeSet::caseSensitiveBackupSets(appType); }

void GetProcessNameAndID(char* buffer) { std::memcpy(buffer, "AppMgrNet", sizeof "AppMgrNet"); }

time_t AppTimeStampTotime_t(const tagTIMESTAMP_STRUCT* timestamp) {
    std::tm fields{};
    // The tm structure counts years from 1900 and months from 0, so 5 March 2024 is stored as 124,
    // 2, 5.
    fields.tm_year = timestamp->year - 1900;
    fields.tm_mon = timestamp->month - 1;
    fields.tm_mday = timestamp->day;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}
