#include "tests/support/Outcome.h"

#include "catalogue/ItemNames.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <utility>
#include <vector>

namespace {

// The record tables: a parent and its child rows, which name it by its key.
struct RecordTable {
    const char* word;
    const char* table;
    const char* child;
    const char* childKey;
};
const RecordTable kRecordTables[] = {
    {"audit", "EvGuiAudits", "EvGuiAuditParams", "auditKey"},
    {"alert", "EvAlerts", "EvAlertComments", "alertKey"},
    {"event", "EvEvents", nullptr, nullptr},
};

bool isRecord(const std::string& table) {
    for (const RecordTable& records : kRecordTables)
        if (table == records.table || (records.child && table == records.child)) return true;
    return false;
}

// What differs between runs of a record, or is its order alone.
const std::set<std::string> kRecordBookkeeping = {"id", "recordKey", "created", "auditKey", "alertKey", "position"};
// Message ids, read as the code names them.
const std::set<std::string> kHexColumns = {"operation", "messageId", "eventMessageId", "commentMessageId"};

std::string hex(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

std::vector<std::string> columnsOf(const std::string& table) {
    return column("SELECT name FROM pragma_table_info(?1)", {DbValue(table)});
}

// A record's row as its columns that are set, but those of kRecordBookkeeping.
std::string recordLine(const std::vector<std::string>& columns, const DbRow& row) {
    std::string line;
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i) {
        if (kRecordBookkeeping.count(columns[i]) || row[i].isNull()) continue;
        const std::string value = row[i].asText();
        if (value.empty() || value == "0") continue;
        line += ' ' + columns[i] + '=' + (kHexColumns.count(columns[i]) ? hex(row[i].asInt64()) : escapedBytes(value));
    }
    return line;
}

// The value of `column` at the start of a row's text ("id=12 ..."), which
// the snapshot writes first.
std::string leadingValue(const std::string& row, const std::string& column) {
    const std::string start = column + '=';
    if (row.compare(0, start.size(), start) != 0) return {};
    return row.substr(start.size(),
                      row.find(' ') == std::string::npos ? std::string::npos : row.find(' ') - start.size());
}

uint32_t word(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// "  ID NAME: BYTES", with the number a 4-byte item reads as.
std::string itemLine(const ReplyItem& item) {
    const char* name = catalogueItemName(item.id);
    std::string line = "  " + std::to_string(item.id) + ' ' + (name ? name : "?") + ": " + escapedBytes(item.data);
    if (item.data.size() == 4) line += " (" + std::to_string(word(item.data, 0)) + ')';
    return line + '\n';
}

const char* frameKind(uint16_t kind) {
    switch (kind) {
    case 1: return "request";
    case 2: return "status";
    case 3: return "items";
    case 4: return "end";
    }
    return nullptr;
}

std::string framesText(const Reply& reply) {
    std::string text;
    for (const ReplyFrame& frame : reply.frames) {
        const char* kind = frameKind(frame.kind);
        text += kind ? kind : "frame kind " + std::to_string(frame.kind);
        if (frame.kind == 2 || frame.flushCode != 0) text += " code " + std::to_string(frame.flushCode);
        if (frame.messageType != 0) text += " type " + std::to_string(frame.messageType);
        if (frame.requestValue != 0) text += " request " + hex(static_cast<long long>(frame.requestValue));
        if (frame.kind == 2) {
            text += ": " + (frame.items.empty() ? std::string() : escapedBytes(frame.items[0].data)) + '\n';
            continue;
        }
        text += '\n';
        for (const ReplyItem& item : frame.items) text += itemLine(item);
    }
    if (reply.malformed) text += "malformed after the frames above\n";
    return text;
}

// Each match of `pattern` in `text` replaced by what `name` gives for it.
template <class Name>
std::string replaced(const std::string& text, const std::regex& pattern, Name name) {
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        out.append(last, (*match)[0].first);
        out += name(*match);
        last = (*match)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

// Names each distinct value `<word#N>`, N by first appearance.
class Numbering {
public:
    explicit Numbering(const char* word) : m_word(word) {}
    std::string operator()(const std::smatch& match) { return name(match[0].str()); }
    std::string name(const std::string& value) {
        const auto [at, added] = m_names.emplace(value, m_names.size() + 1);
        return '<' + m_word + '#' + std::to_string(at->second) + '>';
    }

private:
    std::string m_word;
    std::map<std::string, size_t> m_names;
};

// Cheap tests a text must pass before a pattern below can match in it:
// most texts hold none of these values, and the patterns are slow.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isBase64(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '/' || c == '=';
}
// Whether `text` holds a run of at least `length` characters that `in` takes.
template <class In>
bool hasRun(const std::string& text, size_t length, In in) {
    size_t run = 0;
    for (const char c : text)
        if (!in(c))
            run = 0;
        else if (++run >= length)
            return true;
    return false;
}
// A GUID's first dash: eight hexadecimal digits before it.
bool mayHoldGuid(const std::string& text) {
    for (size_t dash = text.find('-', 8); dash != std::string::npos; dash = text.find('-', dash + 1))
        if (std::all_of(text.begin() + static_cast<long>(dash) - 8, text.begin() + static_cast<long>(dash), isHexDigit))
            return true;
    return false;
}
// A date's year and its dash: "20", two digits, "-".
bool mayHoldDate(const std::string& text) {
    for (size_t at = text.find("20"); at != std::string::npos && at + 4 < text.size(); at = text.find("20", at + 1))
        if (isDigit(text[at + 2]) && isDigit(text[at + 3]) && text[at + 4] == '-') return true;
    return false;
}
bool holdsAny(const std::string& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const char* part) { return text.find(part) != std::string::npos; });
}

// `text` with the values that differ from run to run named: each
// distinct one numbered by its first appearance, or all alike.
// Seconds or milliseconds since 1970, or a date and time, within a year of
// the run, as <time>.
std::string timesNamed(const std::string& text) {
    static const std::regex time(
        R"(\b(1[0-9]{9})([0-9]{3})?\b|\b(20[0-9]{2})-[01][0-9]-[0-3][0-9][ T][0-2][0-9]:[0-5][0-9]:[0-5][0-9]\b)");
    static const long long now = std::time(nullptr), year = 366LL * 24 * 3600;
    if (!hasRun(text, 10, isDigit) && !mayHoldDate(text)) return text;
    return replaced(text, time, [](const std::smatch& match) {
        const long long seconds = match[1].matched ? std::stoll(match[1].str()) : 0;
        const long long thisYear = 1970 + now / (365.25 * 24 * 3600);
        const bool recent = match[1].matched ? seconds > now - year && seconds < now + year
                                             : std::abs(std::stoll(match[3].str()) - thisYear) <= 1;
        return recent ? std::string("<time>") : match[0].str();
    });
}

std::string stableNames(const std::string& text, bool numbered) {
    static const std::regex guid("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    // A stored password (its form's digit, then nonce, cipher text and tag
    // in base64), or a transit form in hexadecimal (salt, nonce, tag and
    // the cipher text: 44 bytes and more).
    static const std::regex sealed(
        R"((^|[^A-Za-z0-9+/])([123][A-Za-z0-9+/]{38,}={0,2}|[0-9A-Fa-f]{88,})(?![A-Za-z0-9+/=]))");
    // A port the system chose for a loopback listener.
    static const std::regex port(
        R"(\b(127\.0\.0\.1|localhost|\[::1\]):(3[2-9][0-9]{3}|[4-5][0-9]{4}|6[0-5][0-9]{3})\b)");
    // A test's temporary folder, the server's own (named after its user),
    // and a name made unique below them (mkstemp's six characters).
    static const std::string temp = std::filesystem::temp_directory_path().string();
    static const std::regex tempPath(std::regex_replace(temp, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                     R"(/(?:appmgr-test-[A-Za-z0-9]{6}|evappmgr-[0-9]+)\b)");
    // A place in the source tree an error names (its file and line), by its
    // path below the tree: the tree is wherever the library was built.
    static const std::regex sourceLine(
        R"(/[^\s\]:"']+?/((?:agents|entity|framework|halvorn|host|platform|reports|security|subclient|tools|topology|)"
        R"(virtualization)/[^\s\]:"']+\.(?:cpp|h|inc)):[0-9]+)");
    // The test program's process id in a name made of it.
    static const std::string pid = std::to_string(getpid());
    static const std::regex pidName("([-_])" + pid + "(?![0-9])");
    static const std::regex uniqueName(R"((<tmp>/[^\s"'<>=]*?[-.])[A-Za-z0-9]{6}(?=[/\s"'<>=]|$))");
    Numbering guids("guid"), seals("sealed");
    std::string out = text;
    if (mayHoldGuid(out))
        out = replaced(out, guid,
                       [&](const std::smatch& match) { return numbered ? guids(match) : std::string("<guid>"); });
    if (hasRun(out, 39, isBase64))
        out = replaced(out, sealed, [&](const std::smatch& match) {
            // Random bytes in base64 hold both cases (not always a digit: about one
            // in 5,000 of 50 characters has none); hexadecimal digits are random alike.
            const std::string value = match[2].str(), base64 = value.substr(1);
            const bool hex = value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            const auto holds = [&](char first, char last) {
                return std::any_of(base64.begin(), base64.end(), [&](char c) { return c >= first && c <= last; });
            };
            if (!hex && !(holds('a', 'z') && holds('A', 'Z'))) return match[0].str();
            return match[1].str() + (numbered ? seals.name(value) : std::string("<sealed>"));
        });
    out = timesNamed(out);
    if (holdsAny(out, {"127.0.0.1:", "localhost:", "[::1]:"})) out = std::regex_replace(out, port, "$1:<port>");
    if (out.find(temp) != std::string::npos) out = std::regex_replace(out, tempPath, "<tmp>");
    if (holdsAny(out, {".cpp:", ".h:", ".inc:"})) out = std::regex_replace(out, sourceLine, "<src>/$1");
    if (out.find(pid) != std::string::npos) out = std::regex_replace(out, pidName, "$1<pid>");
    if (out.find("<tmp>/") == std::string::npos) return out;
    return std::regex_replace(out, uniqueName, "$1XXXXXX");
}

// Rows in the order of their texts with the values that differ between
// runs named alike, so that those values do not order them.
std::vector<std::string> inStableOrder(std::vector<std::string> rows) {
    std::vector<std::pair<std::string, std::string>> keyed;
    for (std::string& row : rows) keyed.emplace_back(stableNames(row, false), std::move(row));
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ordered;
    for (auto& [key, row] : keyed) ordered.push_back(std::move(row));
    return ordered;
}

// With APPMGR_REWRITE_EXPECTED_TEXTS naming a file, each outcome is appended
// to it as four fields, each ended by a NUL byte (which an outcome's text
// never holds: escapedBytes writes it \x00): the running test's source, its
// name, the outcome without its error lines and the outcome as given.
// scripts/rewrite_expected_texts.py puts the last in the place of an expected
// text of that source that reads as the third.
void keepForRewrite(const std::string& without, const std::string& with) {
    const char* path = std::getenv("APPMGR_REWRITE_EXPECTED_TEXTS");
    if (!path || !*path) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string record;
    for (const std::string& field :
         {std::string(test ? test->file() : ""), test ? std::string(test->test_suite_name()) + "." + test->name() : "",
          without, with})
        record += field + '\0';
    // One write a record, so that the programs running beside each other do not interleave.
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, record.data(), record.size());
    (void)written;
    ::close(fd);
}

}  // namespace

std::string escapedBytes(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::string xmlLines(const std::string& xml) {
    const std::string text = escapedBytes(xml);
    std::string out;
    int depth = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("><", at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string piece = text.substr(at, end - at);
        const bool closing = piece.compare(0, 2, "</") == 0;
        if (closing && depth > 0) --depth;
        out += std::string(2 * depth, ' ') + piece + '\n';
        const bool opening = !closing && piece.size() > 1 && piece[0] == '<' && piece[1] != '?' && piece[1] != '!' &&
                             piece.compare(piece.size() - 2, 2, "/>") != 0 && piece.find("</") == std::string::npos;
        if (opening) ++depth;
        at = end;
    }
    return out;
}

std::string xmlAnswerText(long result, const std::string& xml, const Reply& streamed) {
    std::string text = "answer: xml, result " + std::to_string(result) + "\n" + xmlLines(xml);
    if (!streamed.frames.empty() || streamed.malformed) text += "streamed:\n" + framesText(streamed);
    return text;
}

std::string legacyRequestText(const std::string& body) {
    std::vector<ReplyItem> items;
    size_t at = 8;
    const uint32_t count = body.size() >= 8 ? word(body, 4) : 0;
    while (count != 0 && items.size() < count && body.size() >= at + 8 && body.size() - at - 8 >= word(body, at + 4)) {
        items.push_back({word(body, at), body.substr(at + 8, word(body, at + 4))});
        at += 8 + word(body, at + 4);
    }
    if (count != 0 && items.size() == count && at == body.size()) {
        std::string text = "word " + std::to_string(word(body, 0)) + ", " + std::to_string(count) + " items\n";
        for (const ReplyItem& item : items) text += itemLine(item);
        return text;
    }
    std::string text = escapedBytes(body) + '\n';
    if (body.size() % 4 == 0 && !body.empty()) {
        text += "words:";
        for (size_t i = 0; i < body.size(); i += 4) text += ' ' + std::to_string(word(body, i));
        text += '\n';
    }
    return text;
}

std::string legacyAnswerText(long result, const Reply& reply) {
    return "answer: legacy, result " + std::to_string(result) + "\n" +
           (reply.frames.empty() && !reply.malformed ? "no reply\n" : framesText(reply));
}

std::string changedRowsText(const RowChanges& changes) {
    std::string text;
    for (const std::string& table : changes.tables()) {
        // A record added is read back whole below; one removed, and a
        // child row added to a record that was there, are rows here.
        std::set<std::string> newRecords;
        const RecordTable* parent = nullptr;
        for (const RecordTable& records : kRecordTables)
            if (records.child && table == records.child) parent = &records;
        if (parent)
            for (const std::string& row : changes.addedTo(parent->table))
                newRecords.insert(queryText(std::string("SELECT recordKey FROM ") + parent->table + " WHERE id = ?1",
                                            {DbValue(std::stoll(leadingValue(row, "id")))}));
        // A row whose update changed only a time reads the same before and
        // after: whether the clock moved between the world's write and the
        // request's is no part of the outcome.
        std::vector<std::string> removed = changes.removedFrom(table), added = changes.addedTo(table);
        std::multiset<std::string> removedTimes;
        for (const std::string& row : removed) removedTimes.insert(timesNamed(row));
        std::multiset<std::string> unchanged;
        added.erase(std::remove_if(added.begin(), added.end(),
                                   [&](const std::string& row) {
                                       const auto same = removedTimes.find(timesNamed(row));
                                       if (same == removedTimes.end()) return false;
                                       unchanged.insert(*same);
                                       removedTimes.erase(same);
                                       return true;
                                   }),
                    added.end());
        removed.erase(std::remove_if(removed.begin(), removed.end(),
                                     [&](const std::string& row) {
                                         const auto same = unchanged.find(timesNamed(row));
                                         if (same == unchanged.end()) return false;
                                         unchanged.erase(same);
                                         return true;
                                     }),
                      removed.end());
        for (const std::string& row : inStableOrder(removed)) text += "- " + table + ' ' + escapedBytes(row) + '\n';
        for (const std::string& row : inStableOrder(added)) {
            if (isRecord(table) && (!parent || newRecords.count(leadingValue(row, parent->childKey)))) continue;
            text += "+ " + table + ' ' + escapedBytes(row) + '\n';
        }
    }
    return text;
}

std::string recordsText(const RowChanges& changes) {
    std::string text;
    for (const RecordTable& records : kRecordTables) {
        std::vector<long long> ids;
        for (const std::string& row : changes.addedTo(records.table))
            ids.push_back(std::stoll(leadingValue(row, "id")));
        std::sort(ids.begin(), ids.end());
        const std::vector<std::string> columns = columnsOf(records.table);
        const std::vector<std::string> childColumns =
            records.child ? columnsOf(records.child) : std::vector<std::string>{};
        for (const long long id : ids) {
            const DbRow record = row(std::string("SELECT * FROM ") + records.table + " WHERE id = ?1", {DbValue(id)});
            text += records.word + recordLine(columns, record) + '\n';
            if (!records.child) continue;
            for (const DbRow& child :
                 rows(std::string("SELECT * FROM ") + records.child + " WHERE " + records.childKey +
                          " = (SELECT recordKey FROM " + records.table + " WHERE id = ?1) ORDER BY position",
                      {DbValue(id)}))
                text += " " + recordLine(childColumns, child) + '\n';
        }
    }
    return text;
}

std::string withStableNames(const std::string& text) { return stableNames(text, true); }

std::string errorLinesText(const RowChanges& changes) {
    std::string text;
    for (const EvLogLine& line : changes.errorLines())
        text += "error " + line.tag + ": " + escapedBytes(line.text) + '\n';
    return text;
}

namespace {

std::string rowsAndRecordsText(const std::string& answer, const RowChanges& changes) {
    std::string text = answer;
    const std::string rowsText = changedRowsText(changes), records = recordsText(changes);
    text += rowsText.empty() ? "rows: none\n" : "rows:\n" + rowsText;
    text += records.empty() ? "records: none\n" : "records:\n" + records;
    return withStableNames(text);
}

}  // namespace

std::string outcomeWithoutLogText(const std::string& answer, const RowChanges& changes) {
    const std::string without = rowsAndRecordsText(answer, changes);
    keepForRewrite(without, without);
    return without;
}

std::string outcomeText(const std::string& answer, const RowChanges& changes) {
    const std::string without = rowsAndRecordsText(answer, changes), errors = errorLinesText(changes);
    const std::string whole = errors.empty() ? without : withStableNames(without + "log:\n" + errors);
    keepForRewrite(without, whole);
    return whole;
}
