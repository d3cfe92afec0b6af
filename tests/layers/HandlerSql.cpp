#include "tests/layers/HandlerSql.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntityLibrary = "platform/entity";
constexpr const char* kWhere = "an entity operation or a procedure body holds it";
constexpr const char* kEntityWhere = "an entity operation of platform/entity/rows holds it";

// A statement run on the database directly or through the row operations.
const std::regex kStatementRun(R"(\b(dbQuery|dbExecute|dbEachRow)\s*\(|\b(RowQueries::\w+))");
// A text that opens with a statement: its first keyword in capitals, or a
// whole select, insert, delete or update in any case. A where clause or an
// update's assignments (what a table object takes) opens with neither.
const std::regex kStatementKeyword(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|REPLACE|WITH|CREATE|DROP|ALTER|PRAGMA)\s)");
const std::regex kWholeStatement(R"(^\s*(select\s.*\bfrom|insert\s+into|delete\s+from|update\s+\w+\s+set)\b)",
                                 std::regex::icase);

// The quoted texts of a line of code, its line comment left out.
std::vector<std::string> textsOf(const std::string& line) {
    std::vector<std::string> texts;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
                continue;
            }
            const bool escaped = c == '\\' && i + 1 < line.size();
            if (quote == '"') texts.back().append(line, i, escaped ? 2 : 1);
            if (escaped) ++i;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (c == '"' || c == '\'') {
            quote = c;
            if (c == '"') texts.emplace_back();
        }
    }
    return texts;
}

std::string firstWord(const std::string& text) { return text.substr(0, text.find_first_of(" \t")); }

}  // namespace

std::vector<std::string> handlerSql(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        const bool entityRoom = folder.rfind(kEntityLibrary, 0) == 0;
        const std::string where = entityRoom ? kEntityWhere : kWhere;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            std::istringstream code(codeOnly(entry.path().string()));
            std::ifstream written(entry.path());
            int number = 0;
            for (std::string line, text; std::getline(code, line) && std::getline(written, text);) {
                const std::string at = file + ":" + std::to_string(++number);
                std::smatch match;
                if (std::regex_search(line, match, kStatementRun))
                    found.push_back(at + ": runs SQL by hand (" + (match[1].matched ? match[1] : match[2]).str() +
                                    "): " + where);
                for (const std::string& quoted : textsOf(text))
                    if (std::regex_search(quoted, match, kStatementKeyword) ||
                        std::regex_search(quoted, match, kWholeStatement)) {
                        found.push_back(at + ": holds SQL text (" + firstWord(match[1].str()) + "): " + where);
                        break;
                    }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> entityRooms(const std::string& root) {
    const fs::path library = fs::path(root) / kEntityLibrary;
    std::vector<std::string> rooms;
    if (!fs::is_directory(library)) return rooms;
    rooms.push_back(kEntityLibrary);
    for (auto at = fs::recursive_directory_iterator(library); at != fs::recursive_directory_iterator(); ++at) {
        if (!at->is_directory()) continue;
        const std::string room = fs::relative(at->path(), root).generic_string();
        if (room == std::string(kEntityLibrary) + "/rows") {
            at.disable_recursion_pending();
            continue;
        }
        rooms.push_back(room);
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}
