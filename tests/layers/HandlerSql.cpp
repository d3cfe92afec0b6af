#include "tests/layers/HandlerSql.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

const std::vector<std::string>& handlerSqlAllowance() {
    // The client-group family is being moved onto entity operations.
    static const std::vector<std::string> kAllowed = {"topology/ClientGroup"};
    return kAllowed;
}

std::vector<std::string> handlerSql(const std::string& root, const std::vector<std::string>& folders,
                                    const std::vector<std::string>& allowed) {
    static const std::regex kStatement(R"(\b(dbQuery|dbExecute|dbEachRow)\s*\()");
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            if (std::any_of(allowed.begin(), allowed.end(),
                            [&](const std::string& prefix) { return file.rfind(prefix, 0) == 0; }))
                continue;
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
