#include "tests/layers/OneDefinition.h"

#include "tests/layers/LibrarySources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Places = std::map<std::string, std::vector<std::string>>;

void headerClasses(const std::string& root, const std::string& file, Places& places) {
    const std::regex opening(R"(^namespace (\w+) \{)"), anonymous(R"(^namespace \{)"), closing(R"(^\}\s*// namespace)"),
        definition(R"(^(?:template <[^>]*>\s*)?(?:class|struct) (\w+)(?: final)?\s*(?::[^;{]*)?\{?\s*$)");
    std::istringstream lines(codeOnly((fs::path(root) / file).string()));
    std::vector<std::string> spaces;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || std::string("nc}st").find(line[0]) == std::string::npos) continue;
        std::smatch match;
        if (std::regex_search(line, match, opening)) {
            spaces.push_back(match[1]);
        } else if (std::regex_search(line, anonymous)) {
            spaces.push_back("(anonymous)");
        } else if (std::regex_search(line, closing) && !spaces.empty()) {
            spaces.pop_back();
        } else if (std::regex_search(line, match, definition)) {
            std::string name;
            for (const std::string& space : spaces) name += space + "::";
            places[name + match[1].str()].push_back(file + ":" + std::to_string(number));
        }
    }
}

void generatedClasses(const std::string& root, const std::string& file, Places& places) {
    const std::regex definition(R"(^(?:adapter|interface|implements|class) (\w+))");
    std::ifstream in(fs::path(root) / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, definition)) places[match[1]].push_back(file + ":" + std::to_string(number));
    }
}

}  // namespace

std::vector<std::string> classesDefinedTwice(const std::string& root, const std::vector<std::string>& pending) {
    Places places;
    for (const std::string& file : librarySources(root))
        if (fs::path(file).extension() == ".h") headerClasses(root, file, places);
    generatedClasses(root, "platform/entity/defs/adapters.txt", places);
    const fs::path classes = fs::path(root) / "platform/entity/defs/classes";
    if (fs::is_directory(classes))
        for (const fs::directory_entry& entry : fs::directory_iterator(classes))
            if (entry.path().extension() == ".txt")
                generatedClasses(root, fs::relative(entry.path(), root).generic_string(), places);
    const std::set<std::string> known(pending.begin(), pending.end());
    std::vector<std::string> found;
    for (const auto& [name, where] : places) {
        if (where.size() < 2 || known.count(name)) continue;
        std::string line = name + ":";
        for (const std::string& place : where) line += " " + place;
        found.push_back(line);
    }
    return found;
}

const std::vector<std::string>& classesStillDefinedTwice() {
    static const std::vector<std::string> kNames = {
        "AliasInterface", "CreateArchConfigArgs_t",  "GetDB2BackupListArgs_t",       "ReplicationMgr",
        "MMSRequestHdr",  "MMPowerManagementRegReq", "CloudVMPowerManagementParams",
    };
    return kNames;
}
