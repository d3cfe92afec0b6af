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

constexpr const char* kHolders = "(the call's transaction, a FrameTransaction or a CallerTransaction holds it)";

// The steps run whole or not at all on a transaction of their own, given no
// caller's: found in the whole code, for a call its formatting wraps.
void ownStepTransactions(const std::string& file, const std::string& code, std::vector<std::string>& found) {
    static const std::regex kOwnSteps(R"(\bwholeOrNothing\s*\(\s*(nullptr|NULL|0)\s*,)");
    if (code.find("wholeOrNothing") == std::string::npos) return;
    for (std::sregex_iterator at(code.begin(), code.end(), kOwnSteps), end; at != end; ++at) {
        const auto line = 1 + std::count(code.begin(), code.begin() + at->position(), '\n');
        found.push_back(file + ":" + std::to_string(line) + ": runs its steps in a transaction of its own " + kHolders);
    }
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
            const std::string text = codeOnly(entry.path().string());
            std::istringstream code(text);
            int number = 0;
            for (std::string line; std::getline(code, line);)
                if (++number,
                    (line.find("DBtran") != std::string::npos || line.find("TranWrapper") != std::string::npos) &&
                        std::regex_search(line, kOwner))
                    found.push_back(file + ":" + std::to_string(number) + ": owns a transaction by hand " + kHolders);
            ownStepTransactions(file, text, found);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
