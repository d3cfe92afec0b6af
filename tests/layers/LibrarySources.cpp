#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kOtherFolders = {"tests", "bench", "fuzz", "codegen", "docs", "scripts", "cmake", "var"};

bool otherFolder(const std::string& name) {
    return name.empty() || name[0] == '.' || name.rfind("build", 0) == 0 || kOtherFolders.count(name) != 0;
}

}  // namespace

std::vector<std::string> librarySources(const std::string& root) {
    std::vector<std::string> sources;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (it.depth() == 0 && otherFolder(name)) it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (it.depth() > 0 && (extension == ".cpp" || extension == ".h" || extension == ".inc"))
            sources.push_back(fs::relative(it->path(), root).generic_string());
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string codeOnly(const std::string& path) {
    std::ifstream in(path);
    std::string code;
    for (std::string line; std::getline(in, line);) {
        char quote = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quote) {
                if (c == '\\') ++i;
                if (c != quote) continue;
                quote = 0;
            } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                break;
            } else if (c == '"' || c == '\'') {
                quote = c;
            }
            code += c;
        }
        code += "\n";
    }
    return code;
}
