/*
 * The SQL text is cut into tokens that together give back the input exactly, four passes edit the
 * token list, and joining it gives the SQLite text. A literal or quoted name is a single token, so
 * the passes never look inside one. Removed tokens are blanked rather than erased, which keeps the
 * indexes valid during a pass. The rest supplies server functions that SQLite calls back on a
 * registered connection.
 */
#include "platform/db/SqlDialect.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <vector>

namespace {

struct Token {
    enum Kind { Word, Literal, Quoted, Space, Symbol } kind;
    std::string text;
};

// With '@' and '#' counted in, names such as @id or #tmp stay one token.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@' || c == '#'; }

bool equalsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both texts must end together, so TOPIC does not match TOP.
    return i == a.size() && !b[i];
}

std::vector<Token> tokenize(const std::string& sql) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        size_t start = i;
        if (c == '\'' || c == '"' || c == '[') {
            char close = c == '[' ? ']' : c;
            ++i;
            while (i < sql.size()) {
                if (sql[i] == close) {
                    // A doubled quote is part of the literal: 'it''s' stays one token instead of
                    // ending after "it".
                    if (i + 1 < sql.size() && sql[i + 1] == close && close != ']') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.push_back({c == '\'' ? Token::Literal : Token::Quoted, sql.substr(start, i - start)});
        } else if (c == '?') {
            // A numbered parameter such as ?12 becomes one Word, which lets moveTop accept it as a
            // row count.
            for (++i; i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i])); ++i) {}
            tokens.push_back({Token::Word, sql.substr(start, i - start)});
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            tokens.push_back({Token::Space, sql.substr(start, i - start)});
        } else if (isWordChar(c)) {
            while (i < sql.size() && isWordChar(sql[i])) ++i;
            tokens.push_back({Token::Word, sql.substr(start, i - start)});
        } else {
            tokens.push_back({Token::Symbol, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

// Index of the next non-space token after i, or tokens.size().
size_t nextSolid(const std::vector<Token>& t, size_t i) {
    for (++i; i < t.size() && t[i].kind == Token::Space; ++i) {}
    return i;
}

// The result is signed because -1 means that no solid token comes before i.
long previousSolid(const std::vector<Token>& t, size_t i) {
    long j = static_cast<long>(i) - 1;
    while (j >= 0 && t[j].kind == Token::Space) --j;
    return j;
}

// Handles the hint with and without WITH: both "t WITH (NOLOCK)" and "t (NOLOCK)" leave just "t"
// and spaces. The parentheses must hold NOLOCK alone; a longer hint list stays as it is.
void dropNolock(std::vector<Token>& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Symbol || t[i].text != "(") continue;
        size_t word = nextSolid(t, i);
        if (word >= t.size() || !equalsNoCase(t[word].text, "NOLOCK")) continue;
        size_t close = nextSolid(t, word);
        if (close >= t.size() || t[close].text != ")") continue;
        size_t first = i;
        long with = previousSolid(t, i);
        if (with >= 0 && equalsNoCase(t[with].text, "WITH")) first = static_cast<size_t>(with);
        for (size_t k = first; k <= close; ++k) t[k] = {Token::Space, ""};
    }
}

// Blanks TOP with its count and puts a LIMIT at the end of the same select: "SELECT TOP 5 id FROM
// t" ends as "id FROM t LIMIT 5". The outer loop goes on through the tokens after each SELECT, so
// nested selects get their own limits.
void moveTop(std::vector<Token>& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word || !equalsNoCase(t[i].text, "SELECT")) continue;
        size_t top = nextSolid(t, i);
        if (top >= t.size() || !equalsNoCase(t[top].text, "TOP")) continue;
        size_t count = nextSolid(t, top);
        bool paren = count < t.size() && t[count].text == "(";
        size_t number = paren ? nextSolid(t, count) : count;
        // Without a number or parameter here, TOP is taken for an ordinary name, as in "SELECT top
        // FROM t", and stays.
        if (number >= t.size() || t[number].kind != Token::Word ||
            !(std::isdigit(static_cast<unsigned char>(t[number].text[0])) || t[number].text[0] == '?'))
            continue;
        size_t last = number;
        if (paren) {
            last = nextSolid(t, number);
            if (last >= t.size() || t[last].text != ")") continue;
        }
        std::string limit = " LIMIT " + t[number].text;
        for (size_t k = top; k <= last; ++k) t[k] = {Token::Space, ""};
        // Finds the end of this select. A closing parenthesis at depth 0 belongs to the enclosing
        // text: in "(SELECT TOP 1 id FROM t WHERE f(x))" the one after x only brings the depth
        // from 1 back to 0, and the next one ends the search.
        int depth = 0;
        size_t end = last + 1;
        for (; end < t.size(); ++end) {
            if (t[end].text == "(")
                ++depth;
            else if (t[end].text == ")" && depth-- == 0)
                break;
            else if (t[end].text == ";" && depth == 0)
                break;
        }
        // Inserted as a Space token so that later neighbour searches step over it. The position
        // lies after i, so the tokens still to be visited only move back.
        t.insert(t.begin() + end, Token{Token::Space, limit});
    }
}

void rewriteTokens(std::vector<Token>& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        Token& token = t[i];
        // The N must touch the literal; with a space between them it is left as a name.
        if (token.kind == Token::Word && (token.text == "N" || token.text == "n") && i + 1 < t.size() &&
            t[i + 1].kind == Token::Literal) {
            token = {Token::Space, ""};  // so that a '+' before it sees the literal
        } else if (token.kind == Token::Word && equalsNoCase(token.text, "dbo") && i + 1 < t.size() &&
                   t[i + 1].text == ".") {
            token.text.clear();
            // Only the texts are emptied, so "dbo.Users" becomes "Users" and the token count stays
            // the same.
            t[i + 1].text.clear();
        } else if (token.kind == Token::Word && equalsNoCase(token.text, "ISNULL") && nextSolid(t, i) < t.size() &&
                   t[nextSolid(t, i)].text == "(") {
            token.text = "ifnull";  // ISNULL is an operator in SQLite
        }
    }
}

// '+' next to a text literal is concatenation; in SQLite that is '||'.
void concatenateWithLiterals(std::vector<Token>& t) {
    // Looks at the nearest solid token on either side: "name + 'x'" becomes "name || 'x'", while
    // "a + b" remains an addition.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Symbol || t[i].text != "+") continue;
        long before = previousSolid(t, i);
        size_t after = nextSolid(t, i);
        if ((before >= 0 && t[before].kind == Token::Literal) || (after < t.size() && t[after].kind == Token::Literal))
            t[i].text = "||";
    }
}

void nowFunction(sqlite3_context* context, int, sqlite3_value**) {
    // The user data pointer serves as a switch: registerFunctions passes a non-null one for
    // getutcdate and null for getdate.
    bool utc = sqlite3_user_data(context) != nullptr;
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (utc)
        gmtime_r(&now, &parts);
    else
        localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    // The buffer is on the stack, so SQLite is told to make its own copy.
    sqlite3_result_text(context, text, -1, SQLITE_TRANSIENT);
}

void lenFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    // Trailing spaces do not count: 'ab  ' gives 2. NULL has already been answered with NULL
    // above.
    std::string text(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(text.size()));
}

// The master user group: the first UMGroups row whose groupFlags holds
// kMasterGroupFlag; NULL when there is none.
constexpr int kMasterGroupFlag = 8;

void masterGroupFunction(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(sqlite3_context_db_handle(context),
                                "SELECT id FROM UMGroups WHERE (groupFlags & ?1) <> 0 ORDER BY id LIMIT 1", -1,
                                &statement, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_int(statement, 1, kMasterGroupFlag);
        rc = sqlite3_step(statement);
    }
    if (rc == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(context);
    else
        sqlite3_result_error(context, sqlite3_errmsg(sqlite3_context_db_handle(context)), -1);
    // Reached on every path, and only after the column or error message has been handed over.
    // Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(statement);
}

}  // namespace

namespace {
// True when the text holds something the rewrite may change.
bool mayNeedRewrite(const std::string& sql) {
    // A cheap filter that may say yes too often ("stop" contains "top") but must not miss a case.
    // Each pass depends on one of these signs: NOLOCK and ISNULL on '(', dbo on '.', the N prefix
    // on a quote. A new pass whose sign is not listed here would be skipped.
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(sql[i])));
        if (c == '\'' || c == '+' || c == '(' || c == '.') return true;
        if (c == 't' && i + 2 < sql.size() && std::tolower(static_cast<unsigned char>(sql[i + 1])) == 'o' &&
            std::tolower(static_cast<unsigned char>(sql[i + 2])) == 'p')
            return true;
    }
    return false;
}
}  // namespace

std::string SqlDialect::rewrite(const std::string& sql) {
    if (!mayNeedRewrite(sql)) return sql;
    std::vector<Token> tokens = tokenize(sql);
    dropNolock(tokens);
    moveTop(tokens);
    // Must run before the concatenation pass: in "a + N'x'" the neighbour of '+' is the N until
    // this pass blanks it.
    rewriteTokens(tokens);
    concatenateWithLiterals(tokens);
    std::string out;
    for (const Token& token : tokens) out += token.text;
    return out;
}

void SqlDialect::registerFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8;
    sqlite3_create_function(db, "getdate", 0, flags, nullptr, nowFunction, nullptr, nullptr);
    // Static because SQLite keeps the pointer for later calls; only its being non-null matters,
    // not the number.
    static int utc = 1;
    sqlite3_create_function(db, "getutcdate", 0, flags, &utc, nowFunction, nullptr, nullptr);
    // Only len is marked deterministic, since its result depends on the argument alone; the others
    // depend on the clock or on table contents.
    sqlite3_create_function(db, "len", 1, flags | SQLITE_DETERMINISTIC, nullptr, lenFunction, nullptr, nullptr);
    sqlite3_create_function(db, "GetMasterGroupID", 0, flags, nullptr, masterGroupFunction, nullptr, nullptr);
}
