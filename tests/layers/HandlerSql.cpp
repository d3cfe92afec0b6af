#include "tests/layers/HandlerSql.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

std::vector<std::string> handlerSql(const std::string& root, const std::vector<std::string>& folders) {
    static const std::regex kStatement(R"(\b(dbQuery|dbExecute|dbEachRow)\s*\()");
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            std::istringstream code(codeOnly(entry.path().string()));
            int number = 0;
            for (std::string line; std::getline(code, line);) {
                ++number;
                std::smatch match;
                if (std::regex_search(line, match, kStatement))
                    found.push_back(file + ":" + std::to_string(number) + ": runs SQL by hand (" + match[1].str() +
                                    "): an entity operation or a procedure body holds it");
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
