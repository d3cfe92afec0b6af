/*
 * Turns query formats into text, places XML results and records errors for database cursors and
 * updates, with log lines on the way. formatClause builds a clause from its arguments, and
 * traceWhere logs a clause under the label of the object's kind. The open, fetch and close failure
 * helpers go through keepError first, so lastError is set before the line that logs it. Updates
 * are logged with the names of the assigned columns in place of the assignment text. Nothing is
 * kept here between calls; the state lives in the caller's arguments.
 */
#include "db/wrappers/CursorWrapper.h"

#include "db/wrappers/DBsprintf.h"
#include "platform/log/EvDebug.h"

#include <vector>

namespace {

constexpr char kXml10[] = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr char kXml11[] = "<?xml version='1.1' encoding='utf-8' ?>";

// A null label becomes empty text, because printing a null pointer with %s is undefined.
const char* labelText(const char* kindLabel) { return kindLabel ? kindLabel : ""; }

std::string_view declaration(bool xml11, bool addDeclaration) { return !addDeclaration ? "" : xml11 ? kXml11 : kXml10; }

// The columns that an update text assigns ("a = 1, b = 'x, y'" gives
// "a, b"): the values may carry secrets (stored credentials) and are never logged.
std::string assignedColumns(const std::string& values) {
    std::string columns, current;
    bool quoted = false, left = true;
    // For a = 1, b = 'x, y' the first = stores a, the comma starts a new name, and the second =
    // stores b; the comma in quotes is skipped. A doubled quote inside a value flips the flag
    // twice and leaves it as it was.
    for (char c : values) {
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        // Only the first = after a comma ends a name; a later one belongs to the value.
        if (c == '=' && left) {
            size_t begin = current.find_first_not_of(' '), end = current.find_last_not_of(' ');
            if (begin != std::string::npos)
                columns += (columns.empty() ? "" : ", ") + current.substr(begin, end - begin + 1);
            left = false;
        } else if (c == ',') {
            current.clear();
            left = true;
        } else if (left) {
            current += c;
        }
    }
    return columns;
}

}  // namespace

namespace wrapper_detail {

bool formatClause(const char* format, const SqlArg* args, size_t count, std::string* text) {
    // Twice the estimate plus room to spare: an estimate of 75 gives 200 bytes. If formatting
    // fails, *text keeps its old content.
    size_t capacity = 2 * (DBsizeof(format, args, count) + 25);
    std::vector<char> buffer(capacity);
    int length = DBsprintf(buffer.data(), capacity, format, args, count);
    if (length < 0) return false;
    text->assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

void traceWhere(const char* tag, const char* kindLabel, const DBtable& object, const std::string& clause) {
    const std::string& table = object.getTableName();
    if (table == "QZGlobalParam") return;
    if (kindLabel == TABLE)
        EvDebug::DebugLvl(tag, 10, "TABLE -> %s {%s}", table.c_str(), clause.c_str());
    else if (kindLabel == CURSOR)
        EvDebug::DebugLvl(tag, 10, "CURSOR ->  %s {%s}", table.c_str(), clause.c_str());
    else if (kindLabel == SPROC)
        EvDebug::DebugLvl(tag, 10, "STORED PROC -> %s {%s}", table.c_str(), clause.c_str());
}

// Empty text leaves xml as it was instead of clearing it. text must not point into xml, since
// assign overwrites that buffer before append reads it.
void placeXml(std::string& xml, std::string_view text, bool xml11, bool addDeclaration) {
    if (text.empty()) return;
    const std::string_view head = declaration(xml11, addDeclaration);
    xml.reserve(head.size() + text.size());
    xml.assign(head).append(text);
}

// Puts the declaration into the caller's string and moves that string over, so no second string is
// built for the body. Empty text again leaves xml alone.
void placeTakenXml(std::string& xml, std::string&& text, bool xml11, bool addDeclaration) {
    if (text.empty()) return;
    text.insert(0, declaration(xml11, addDeclaration));
    xml = std::move(text);
}

void keepError(const DBtable& object, int status, std::string& lastError, std::string* errorText) {
    lastError = object.getErrorStr(status);
    if (errorText) *errorText = lastError;
}

void openFailed(const DBtable& object, int status, const char* tag, const char* kindLabel, std::string& lastError,
                std::string* errorText) {
    keepError(object, status, lastError, errorText);
    EvDebug::Debug(tag, "Open Cursor on [%s] %s failed. Error [%s]", object.getTableName().c_str(),
                   labelText(kindLabel), lastError.c_str());
}

void fetchFailed(const DBtable& object, int status, const char* tag, const char* kindLabel,
                 const std::string& lastQuery, std::string& lastError, std::string* errorText) {
    keepError(object, status, lastError, errorText);
    // Status 100 still sets the error texts but writes no log line.
    if (status != 100)
        EvDebug::Debug(tag, "Fetch Cursor on [%s] %s failed. QueryParams [%s]. Error [%s]",
                       object.getTableName().c_str(), labelText(kindLabel), lastQuery.c_str(), lastError.c_str());
}

void closeFailed(const DBtable& object, int status, const char* tag, const char* kindLabel, std::string& lastError,
                 std::string* errorText) {
    keepError(object, status, lastError, errorText);
    EvDebug::Debug(tag, "Close Cursor on [%s] %s failed. Error [%s]", object.getTableName().c_str(),
                   labelText(kindLabel), lastError.c_str());
}

void updateDone(const DBtable& object, int status, const char* tag, const std::string& lastQuery,
                const std::string& values, std::string& lastError) {
    const char* table = object.getTableName().c_str();
    std::string columns = assignedColumns(values);
    EvDebug::DebugLvl(tag, 9, "rowUpdate : Table %s {%s}", table, columns.c_str());
    // Success leaves lastError untouched, so an earlier error stays there.
    if (status == 0) return;
    lastError = object.getErrorStr(status);
    if (status != 100)
        EvDebug::Debug(tag, "Update [%s] table failed. QueryParams [%s] Update columns [%s]. Error [%s]", table,
                       lastQuery.c_str(), columns.c_str(), lastError.c_str());
}

}  // namespace wrapper_detail
