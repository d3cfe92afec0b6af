#include "platform/base/Base64.h"

namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool base64Decode(const std::string& text, std::string& out) {
    out.clear();
    unsigned group = 0;
    int held = 0, padding = 0;
    for (char c : text) {
        if (blank(c)) continue;
        if (c == '=') {
            if (held < 2 || ++padding + held > 4) return out.clear(), false;
            continue;
        }
        const int value = sextet(c);
        if (value < 0 || padding > 0) return out.clear(), false;
        group = (group << 6) | static_cast<unsigned>(value);
        if (++held == 4) {
            out += static_cast<char>(group >> 16);
            out += static_cast<char>(group >> 8);
            out += static_cast<char>(group);
            group = 0;
            held = 0;
        }
    }
    if (padding > 0) {
        if (held + padding != 4) return out.clear(), false;
        group <<= 6 * padding;
        out += static_cast<char>(group >> 16);
        if (held == 3) out += static_cast<char>(group >> 8);
    } else if (held != 0) {
        return out.clear(), false;
    }
    return true;
}
