/*
 * Expands a printf-like format into SQL text and, on request, into a second form with numbered
 * parameters and their values. formatSql walks the format, checks each argument's kind and passes
 * every piece to a Writer, which keeps the two forms in step. Integers outside quotes and whole
 * quoted texts become parameters, while everything else is written as text into both forms. The
 * Writer also remembers whether a bound text was just written, because a '+' beside it must become
 * '||'.
 */
#include "platform/db/SqlFormat.h"

#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

bool isInteger(SqlArg::Kind k) {
    return k == SqlArg::Int32 || k == SqlArg::UInt32 || k == SqlArg::Int64 || k == SqlArg::UInt64;
}
bool isWide(SqlArg::Kind k) { return k == SqlArg::Int64 || k == SqlArg::UInt64; }
bool isUnsigned(SqlArg::Kind k) { return k == SqlArg::UInt32 || k == SqlArg::UInt64; }

// All integer kinds arrive in the signed 64-bit field i. A UInt32 is cut to its low 32 bits first,
// so that a stored -1 prints as 4294967295.
std::string integerText(const SqlArg& arg, char conversion) {
    // Enough for the longest decimal result, 20 characters, with no terminating zero, which
    // to_chars does not write.
    char buffer[24];
    std::to_chars_result written{};
    if (conversion == 'x')
        written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long long>(arg.i), 16);
    else if (conversion == 'u' || isUnsigned(arg.kind))
        written =
            std::to_chars(buffer, buffer + sizeof buffer,
                          arg.kind == SqlArg::UInt32 ? static_cast<unsigned long long>(static_cast<uint32_t>(arg.i))
                                                     : static_cast<unsigned long long>(arg.i));
    else
        written = std::to_chars(buffer, buffer + sizeof buffer, arg.i);
    return std::string(buffer, written.ptr);
}

// The first single quote of [from, end), null when there is none.
const char* nextQuote(const char* from, const char* end) {
    return static_cast<const char*>(std::memchr(from, '\'', static_cast<size_t>(end - from)));
}

size_t quotesIn(const char* text, const char* end) {
    size_t quotes = 0;
    for (const char* quote = nextQuote(text, end); quote; quote = nextQuote(quote + 1, end)) ++quotes;
    return quotes;
}

// Appends `text` to `out` with every single quote doubled, a run between
// quotes copied at once.
void appendDoubled(std::string& out, const char* text) {
    const char* const end = text + std::strlen(text);
    // Counting first allows a single resize to the exact final length.
    const size_t quotes = quotesIn(text, end);
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(end - text) + quotes);
    char* to = out.data() + at;
    const char* from = text;
    for (const char* quote = nextQuote(from, end); quote; quote = nextQuote(from, end)) {
        // The run includes the quote found, and the second quote follows it. For "it's" the length
        // is 4 + 1 = 5: "it'" is copied, then a quote, then the remaining "s".
        const size_t run = static_cast<size_t>(quote + 1 - from);
        std::memcpy(to, from, run);
        to += run;
        *to++ = '\'';
        from = quote + 1;
    }
    std::memcpy(to, from, static_cast<size_t>(end - from));
}

// Writes the text form and, when asked, the bound form side by side.
class Writer {
public:
    Writer(std::string* out, SqlBound* bound) : m_out(out), m_bound(bound) {
        // Only the bound form is emptied here; formatSql clears the text output itself.
        if (m_bound) {
            m_bound->sql.clear();
            m_bound->params.clear();
        }
    }
    void text(const std::string& piece) {
        *m_out += piece;
        if (!m_bound) return;
        m_bound->sql += piece;
        if (!piece.empty()) m_afterTextValue = false;
    }
    // A run of format characters that holds no '%' and no quote.
    void text(const char* run, size_t length) {
        m_out->append(run, length);
        if (!m_bound) return;
        size_t at = 0;
        // Goes character by character only until the first non-space after a bound text, the one
        // place where a '+' needs changing; the rest is appended at once.
        for (; at < length && m_afterTextValue; ++at) boundChar(run[at]);
        m_bound->sql.append(run + at, length - at);
    }
    void text(char c) {
        *m_out += c;
        boundChar(c);
    }
    // `literal` is the value as SQL text; `value` is bound in the other form.
    void value(const std::string& literal, DbValue value) {
        *m_out += literal;
        if (!m_bound) return;
        // Numbers go on from firstIndex: with firstIndex 1 and two values already bound, the next
        // is ?3.
        m_bound->sql += '?' + std::to_string(m_bound->firstIndex + static_cast<int>(m_bound->params.size()));
        m_bound->params.push_back(std::move(value));
        m_afterTextValue = false;
    }
    // A whole quoted literal whose opening quote (and N) were already written.
    void quotedValue(const char* raw, bool national) {
        // The text form needs doubled quotes inside the literal, while the bound form takes the
        // raw text unchanged.
        appendDoubled(*m_out, raw);
        *m_out += '\'';
        if (!m_bound) return;
        std::string& sql = m_bound->sql;
        // Takes back the opening quote, and below it the N, since a parameter stands without
        // either.
        sql.pop_back();
        if (national) sql.pop_back();
        // The '+' before the literal was written before the value was known to be bound, so it is
        // changed now: "a + N'%s'" becomes "a || ?1".
        size_t before = sql.find_last_not_of(" \t\r\n");
        if (before != std::string::npos && sql[before] == '+') sql.replace(before, 1, "||");
        sql += '?' + std::to_string(m_bound->firstIndex + static_cast<int>(m_bound->params.size()));
        m_bound->params.emplace_back(raw);
        m_afterTextValue = true;
    }

private:
    void boundChar(char c) {
        if (!m_bound) return;
        // The dialect turns '+' next to a text literal into '||'; once bound
        // the literal is gone, so a '+' right after one is turned here.
        if (c == '+' && m_afterTextValue)
            m_bound->sql += "||";
        else
            m_bound->sql += c;
        if (!std::isspace(static_cast<unsigned char>(c))) m_afterTextValue = false;
    }

    std::string* m_out;
    SqlBound* m_bound;
    bool m_afterTextValue = false;  // the bound form ends with a text value (and spaces)
};

}  // namespace

// Gives the length doubleQuotes would produce without building the text: 5 for "it's".
size_t doubledLength(const char* text) {
    const size_t length = std::strlen(text);
    return length + quotesIn(text, text + length);
}

std::string doubleQuotes(const char* text) {
    std::string out;
    appendDoubled(out, text);
    return out;
}

// With firstIndex 1, the format "id = %d AND name = N'%s'" and the arguments 7 and "it's" give the
// text "id = 7 AND name = N'it''s'" and the bound form "id = ?1 AND name = ?2". On false, error is
// set and the outputs may hold the part written so far.
bool formatSql(const char* format, const SqlArg* args, size_t count, std::string* out, std::string* error,
               SqlBound* bound) {
    out->clear();
    // Built before the null check, so the bound form is emptied for a null format too.
    Writer w(out, bound);
    if (!format) {
        *error = "no SQL format";
        return false;
    }
    size_t used = 0;
    bool inLiteral = false;
    auto next = [&](const char* conversion) -> const SqlArg* {
        if (used >= count) {
            *error = std::string("too few arguments for ") + conversion + " in \"" + format + "\"";
            return nullptr;
        }
        // After the increment, used is the 1-based number of the argument just taken, which is
        // what mismatch reports.
        return &args[used++];
    };
    auto mismatch = [&](const char* conversion) {
        *error = "argument " + std::to_string(used) + " does not fit " + conversion + " in \"" + format + "\"";
        return false;
    };
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            if (*p == '\'') {
                inLiteral = !inLiteral;
                w.text(*p);
                continue;
            }
            const size_t run = std::strcspn(p, "%'");
            w.text(p, run);
            // Stops on the last character of the run, because the loop adds one more. The run has
            // at least one character, as *p is neither '%' nor a quote here.
            p += run - 1;
            continue;
        }
        const char* c = p + 1;
        if (*c == '%') {
            w.text('%');
            p = c;
        } else if (*c == 'd' || *c == 'i' || *c == 'u' || *c == 'x' ||
                   (*c == 'l' && (c[1] == 'd' || c[1] == 'u' || c[1] == 'x' || c[1] == 'i' ||
                                  (c[1] == 'l' && (c[2] == 'd' || c[2] == 'u' || c[2] == 'x' || c[2] == 'i'))))) {
            bool wide = *c == 'l';
            // Points at the last letter of the conversion: c for %d, c + 1 for %ld, c + 2 for
            // %lld.
            const char* end = !wide ? c : (c[1] == 'l' ? c + 2 : c + 1);
            const SqlArg* arg = next(wide ? "%ld" : "%d");
            if (!arg) return false;
            if (!isInteger(arg->kind)) return mismatch("an integer conversion");
            // A 64-bit argument needs an 'l' in the conversion, but a 32-bit one is accepted by
            // both widths.
            if (!wide && isWide(arg->kind)) return mismatch("a 32-bit conversion");
            std::string literal = integerText(*arg, *end);
            // Inside quotes, in hex or beyond the signed range the value stays text.
            if (inLiteral || *end == 'x' || (arg->kind == SqlArg::UInt64 && arg->i < 0))
                w.text(literal);
            else if (arg->kind == SqlArg::UInt32)
                w.value(literal, DbValue(static_cast<long long>(static_cast<uint32_t>(arg->i))));
            else
                w.value(literal, DbValue(arg->i));
            p = end;
        } else if (*c == 'f' || *c == 'g') {
            const SqlArg* arg = next("%f");
            if (!arg) return false;
            if (arg->kind != SqlArg::Double && !isInteger(arg->kind)) return mismatch("a number conversion");
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, *c == 'f' ? "%f" : "%g",
                          arg->kind == SqlArg::Double ? arg->d : static_cast<double>(arg->i));
            // Written as digits into both forms; numbers from %f and %g are not bound.
            w.text(buffer);
            p = c;
        } else if (*c == 's' || (*c == 'l' && c[1] == 's') || *c == 'P') {
            const SqlArg* arg = next("%s");
            if (!arg) return false;
            if (arg->kind != SqlArg::Text) return mismatch("a text conversion");
            if (!arg->text) return mismatch("a text conversion (null text)");
            const char* end = *c == 'l' ? c + 1 : c;
            if (*c == 'P') {
                // %P inserts a piece of SQL as it stands, without doubling quotes, so the argument
                // must already be valid SQL. An empty one becomes an empty literal, which keeps
                // the statement complete.
                w.text(*arg->text ? arg->text : "''");
            } else if (inLiteral && p > format && p[-1] == '\'' && end[1] == '\'') {
                // The N counts as a prefix only when it is not the end of a longer word: it does
                // in "= N'%s'", but not in "xN'%s'". The comparisons with format keep the look
                // back inside the string.
                bool national = p - 1 > format && (p[-2] == 'N' || p[-2] == 'n') &&
                                (p - 2 == format || !(std::isalnum(static_cast<unsigned char>(p[-3])) || p[-3] == '_'));
                w.quotedValue(arg->text, national);
                // quotedValue has written the closing quote, so the literal is over and the quote
                // in the format is stepped over below.
                inLiteral = false;
                ++end;  // the closing quote
            } else {
                // Reached when the text is not the whole literal, as in '%s%%', or stands outside
                // quotes; it goes into both forms with its quotes doubled.
                w.text(doubleQuotes(arg->text));
            }
            p = end;
        } else {
            // An unknown conversion is ordinary text: p stays on the '%', and the next round
            // handles the character after it, so '%z' comes out unchanged.
            w.text('%');
        }
    }
    // Leftover arguments are an error too, so format and argument list must match exactly.
    if (used != count) {
        *error = "too many arguments for \"" + std::string(format) + "\"";
        return false;
    }
    return true;
}
