#include "tests/layers/TransactionOwners.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool familyFrame(const fs::path& file) {
    const std::string stem = file.stem().string();
    return stem.size() > 5 && stem.compare(stem.size() - 5, 5, "Frame") == 0;
}

}  // namespace

std::vector<std::string> transactionOwners(const std::string& root, const std::vector<std::string>& folders) {
    static const std::regex kOwner(
        R"(\b(DBtran|TranWrapper)\s+\w+\s*[;({=]|\bmake_unique<\s*DBtran\s*>|\bnew\s+DBtran\b|\bunique_ptr<\s*DBtran\s*>)");
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (folder == "framework" || !fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if ((extension != ".cpp" && extension != ".h") || familyFrame(entry.path())) continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            std::istringstream code(codeOnly(entry.path().string()));
            int number = 0;
            for (std::string line; std::getline(code, line);)
                if (++number,
                    (line.find("DBtran") != std::string::npos || line.find("TranWrapper") != std::string::npos) &&
                        std::regex_search(line, kOwner))
                    found.push_back(file + ":" + std::to_string(number) +
                                    ": owns a transaction by hand (the call's transaction, a FrameTransaction or a "
                                    "CallerTransaction holds it)");
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
