#include "platform/db/SqlFormat.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

bool isInteger(SqlArg::Kind k) {
    return k == SqlArg::Int32 || k == SqlArg::UInt32 || k == SqlArg::Int64 || k == SqlArg::UInt64;
}
bool isWide(SqlArg::Kind k) { return k == SqlArg::Int64 || k == SqlArg::UInt64; }
bool isUnsigned(SqlArg::Kind k) { return k == SqlArg::UInt32 || k == SqlArg::UInt64; }

void appendInteger(std::string* out, const SqlArg& arg, char conversion) {
    char buffer[32];
    if (conversion == 'x') std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(arg.i));
    else if (conversion == 'u' || isUnsigned(arg.kind))
        std::snprintf(buffer, sizeof buffer, "%llu",
                      arg.kind == SqlArg::UInt32 ? static_cast<unsigned long long>(static_cast<uint32_t>(arg.i))
                                                 : static_cast<unsigned long long>(arg.i));
    else std::snprintf(buffer, sizeof buffer, "%lld", arg.i);
    *out += buffer;
}

}  // namespace

std::string doubleQuotes(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        out += *p;
        if (*p == '\'') out += '\'';
    }
    return out;
}

size_t doubledLength(const char* text) {
    size_t n = 0;
    for (const char* p = text; *p; ++p) n += (*p == '\'') ? 2 : 1;
    return n;
}

bool formatSql(const char* format, const SqlArg* args, size_t count, std::string* out, std::string* error) {
    out->clear();
    if (!format) {
        *error = "no SQL format";
        return false;
    }
    size_t used = 0;
    auto next = [&](const char* conversion) -> const SqlArg* {
        if (used >= count) {
            *error = std::string("too few arguments for ") + conversion + " in \"" + format + "\"";
            return nullptr;
        }
        return &args[used++];
    };
    auto mismatch = [&](const char* conversion) {
        *error = "argument " + std::to_string(used) + " does not fit " + conversion + " in \"" + format + "\"";
        return false;
    };
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            *out += *p;
            continue;
        }
        const char* c = p + 1;
        if (*c == '%') {
            *out += '%';
            p = c;
        } else if (*c == 'd' || *c == 'i' || *c == 'u' || *c == 'x') {
            const SqlArg* arg = next("%d");
            if (!arg) return false;
            if (!isInteger(arg->kind) || isWide(arg->kind)) return mismatch("a 32-bit conversion");
            appendInteger(out, *arg, *c);
            p = c;
        } else if (*c == 'l' && (c[1] == 'd' || c[1] == 'u' || c[1] == 'x' || c[1] == 'i' ||
                                 (c[1] == 'l' && (c[2] == 'd' || c[2] == 'u' || c[2] == 'x' || c[2] == 'i')))) {
            const char* end = c[1] == 'l' ? c + 2 : c + 1;
            const SqlArg* arg = next("%ld");
            if (!arg) return false;
            if (!isInteger(arg->kind)) return mismatch("a 64-bit conversion");
            appendInteger(out, *arg, *end);
            p = end;
        } else if (*c == 'f' || *c == 'g') {
            const SqlArg* arg = next("%f");
            if (!arg) return false;
            if (arg->kind != SqlArg::Double && !isInteger(arg->kind)) return mismatch("a number conversion");
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, *c == 'f' ? "%f" : "%g",
                          arg->kind == SqlArg::Double ? arg->d : static_cast<double>(arg->i));
            *out += buffer;
            p = c;
        } else if (*c == 's' || (*c == 'l' && c[1] == 's') || *c == 'P') {
            const SqlArg* arg = next("%s");
            if (!arg) return false;
            if (arg->kind != SqlArg::Text) return mismatch("a text conversion");
            if (!arg->text) return mismatch("a text conversion (null text)");
            if (*c == 'P') *out += *arg->text ? arg->text : "''";
            else *out += doubleQuotes(arg->text);
            p = (*c == 'l') ? c + 1 : c;
        } else {
            *out += '%';
        }
    }
    if (used != count) {
        *error = "too many arguments for \"" + std::string(format) + "\"";
        return false;
    }
    return true;
}
