#include "tests/layers/WholeHandlerObject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The allow list: file -> reason (empty when the row gives none).
std::map<std::string, std::string> allowList(const std::string& path) {
    std::map<std::string, std::string> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t colon = line.find(':');
        const std::string file = line.substr(0, colon);
        std::string reason = colon == std::string::npos ? "" : line.substr(colon + 1);
        reason.erase(0, reason.find_first_not_of(' '));
        rows[file] = reason;
    }
    return rows;
}

bool includesWholeObject(const fs::path& path) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*["<]framework/EvAppMgr\.h[">])");
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, kInclude)) return true;
    return false;
}

}  // namespace

std::vector<std::string> wholeObjectIncludes(const std::string& root, const std::vector<std::string>& folders,
                                             const std::string& listPath) {
    const auto allowed = allowList(listPath);
    std::set<std::string> including;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".inc") continue;
            if (includesWholeObject(entry.path())) including.insert(folder + "/" + entry.path().filename().string());
        }
    }
    std::vector<std::string> found;
    for (const std::string& file : including)
        if (!allowed.count(file))
            found.push_back(file +
                            " includes the whole handler object (framework/EvAppMgr.h): include the folder's "
                            "class header, or name it in the allow list with its reason");
    for (const auto& [file, reason] : allowed) {
        if (reason.empty()) found.push_back(file + " has no reason in the allow list");
        if (!including.count(file))
            found.push_back(file + " is in the allow list but does not include the whole object");
    }
    std::sort(found.begin(), found.end());
    return found;
}
