#pragma once
// The SQL text formatter. Conversions: %d %i %u %x (32-bit), %ld %lu %lld
// %llu (64-bit), %f %g (number), %s (text, its quotes doubled), %ls (the
// same, for an N'...' literal), %P (a ready-made list of literals, copied as
// given, "''" when empty) and %%. Any other '%' is copied unchanged, so LIKE
// patterns pass through. Arguments are typed: a 64-bit value handed to a
// 32-bit conversion, a number to a text conversion and a count mismatch are
// errors, never a wrong text.

#include "platform/db/DbValue.h"

#include <cstddef>
#include <string>
#include <vector>

struct SqlArg {
    enum Kind { None, Int32, UInt32, Int64, UInt64, Double, Text };
    SqlArg() = default;
    SqlArg(int v) : kind(Int32), i(v) {}
    SqlArg(unsigned v) : kind(UInt32), i(v) {}
    SqlArg(long v) : kind(Int64), i(v) {}
    SqlArg(unsigned long v) : kind(UInt64), i(static_cast<long long>(v)) {}
    SqlArg(long long v) : kind(Int64), i(v) {}
    SqlArg(unsigned long long v) : kind(UInt64), i(static_cast<long long>(v)) {}
    SqlArg(short v) : kind(Int32), i(v) {}
    SqlArg(unsigned short v) : kind(UInt32), i(v) {}
    SqlArg(bool v) : kind(Int32), i(v) {}
    SqlArg(double v) : kind(Double), d(v) {}
    SqlArg(float v) : kind(Double), d(v) {}
    SqlArg(const char* v) : kind(Text), text(v) {}
    SqlArg(char* v) : kind(Text), text(v) {}
    SqlArg(const std::string& v) : kind(Text), text(v.c_str()) {}

    Kind kind = None;
    long long i = 0;
    double d = 0;
    const char* text = nullptr;
};

// The same statement with its values as parameters: numbers outside literals
// and texts that form a whole literal ('%s', N'%s') become ?N (N counting from
// firstIndex), so the SQL text repeats and the values are bound. Everything
// else (texts inside a larger literal, %P, numbers inside quotes) is written
// as in the text form.
struct SqlBound {
    int firstIndex = 1;
    std::string sql;
    std::vector<DbValue> params;
};

// Formats into `out` (and `bound` when given); false with `error` set when a
// conversion does not fit its argument.
bool formatSql(const char* format, const SqlArg* args, size_t count, std::string* out, std::string* error,
               SqlBound* bound = nullptr);

// `text` with every single quote doubled.
std::string doubleQuotes(const char* text);

// Length of `text` once its quotes are doubled.
size_t doubledLength(const char* text);

// Packs typed arguments for formatSql.
template <class... A>
struct SqlArgs {
    explicit SqlArgs(const A&... a) : values{SqlArg(a)..., SqlArg()} {}
    static constexpr size_t size = sizeof...(A);
    SqlArg values[sizeof...(A) + 1];
};
