#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Folders that are not checked: build output, tests, benchmarks, fuzz
// targets, the generators and everything without sources.
const std::set<std::string> kUncheckedTops = {"tests", "bench", "fuzz", "codegen", "docs", "scripts", "var", "log"};

struct Table {
    std::map<std::string, std::string> aliases;            // generated folder -> folder
    std::map<std::string, std::set<std::string>> allowed;  // folder or file -> folders
    std::vector<std::string> errors;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// A word in capitals names a set of the table.
bool namesSet(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
}

Table readTable(const std::string& path) {
    Table table;
    std::map<std::string, std::vector<std::string>> sets;
    std::ifstream in(path);
    if (!in) table.errors.push_back("cannot read " + path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        line = line.substr(0, line.find('#'));
        if (words(line).empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            table.errors.push_back(where + "a row is FOLDER...: ALLOWED...");
            continue;
        }
        std::vector<std::string> left = words(line.substr(0, colon));
        std::vector<std::string> right;
        for (const std::string& word : words(line.substr(colon + 1))) {
            if (!namesSet(word)) {
                right.push_back(word);
                continue;
            }
            auto set = sets.find(word);
            if (set == sets.end())
                table.errors.push_back(where + word + " names no set above it");
            else
                right.insert(right.end(), set->second.begin(), set->second.end());
        }
        if (!left.empty() && left[0] == "set") {
            if (left.size() != 2 || !namesSet(left[1]) || sets.count(left[1]))
                table.errors.push_back(where + "a set is named once, in capitals");
            else
                sets[left[1]] = right;
            continue;
        }
        if (!left.empty() && left[0] == "alias") {
            left.erase(left.begin());
            if (right.size() != 1) table.errors.push_back(where + "an alias names one folder");
            for (const std::string& generated : left) table.aliases[generated] = right.empty() ? "" : right[0];
            continue;
        }
        for (const std::string& folder : left) {
            if (table.allowed.count(folder)) table.errors.push_back(where + folder + " has a second row");
            table.allowed[folder].insert(right.begin(), right.end());
        }
    }
    return table;
}

bool isFileRow(const std::string& key) { return fs::path(key).has_extension(); }

// A cycle among the folder rows, as "a -> b -> a", or empty.
std::string findCycle(const Table& table) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        if (state[folder] == 2) return false;
        if (state[folder] == 1) {
            auto start = std::find(path.begin(), path.end(), folder);
            for (auto it = start; it != path.end(); ++it) cycle += *it + " -> ";
            cycle += folder;
            return true;
        }
        state[folder] = 1;
        path.push_back(folder);
        auto row = table.allowed.find(folder);
        if (row != table.allowed.end())
            for (const std::string& next : row->second)
                if (visit(next)) return true;
        path.pop_back();
        state[folder] = 2;
        return false;
    };
    for (const auto& [folder, _] : table.allowed)
        if (!isFileRow(folder) && visit(folder)) return cycle;
    return "";
}

// The folder an include names: its directory, or the folder its generated
// directory counts as. A name without a directory is a file the build
// generates beside its outputs (the gathered handler declarations): a row
// allows it by that name.
std::string includedFolder(const Table& table, const std::string& include) {
    std::string folder = fs::path(include).parent_path().generic_string();
    if (folder.empty()) return include;
    auto alias = table.aliases.find(folder);
    return alias != table.aliases.end() ? alias->second : folder;
}

// The name of an #include line, quoted or angled, or empty; `angled` says which.
std::string includedName(const std::string& line, bool& angled) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    const size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || (line[open] != '"' && line[open] != '<')) return "";
    angled = line[open] == '<';
    const size_t close = line.find(angled ? '>' : '"', open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

bool checked(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    return !(top.rfind("build", 0) == 0 || top[0] == '.' || kUncheckedTops.count(top));
}

}  // namespace

std::vector<std::string> layerViolations(const std::string& root, const std::string& tablePath) {
    Table table = readTable(tablePath);
    std::vector<std::string> violations = table.errors;
    if (std::string cycle = findCycle(table); !cycle.empty()) violations.push_back("the table has a cycle: " + cycle);

    std::vector<std::string> includes;
    std::set<std::string> foldersWithoutRow;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (!checked(relative)) it.disable_recursion_pending();
            continue;
        }
        const std::string extension = relative.extension().string();
        if (extension != ".cpp" && extension != ".h" && extension != ".inc") continue;
        const std::string folder = relative.parent_path().generic_string();
        const std::string file = relative.generic_string();
        auto row = table.allowed.find(folder);
        if (row == table.allowed.end()) {
            foldersWithoutRow.insert(folder);
            continue;
        }
        auto fileRow = table.allowed.find(file);
        std::ifstream in(it->path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            bool angled = false;
            const std::string include = includedName(line, angled);
            if (include.empty()) continue;
            const std::string target = includedFolder(table, include);
            if (target.empty() || target == folder || row->second.count(target)) continue;
            // An angled name outside the tree's folders is a system header.
            if (angled && !table.allowed.count(target)) continue;
            if (fileRow != table.allowed.end() && fileRow->second.count(target)) continue;
            includes.push_back(file + ":" + std::to_string(number) + ": " + folder + " may not include " + include);
        }
    }
    std::sort(includes.begin(), includes.end());
    violations.insert(violations.end(), includes.begin(), includes.end());
    for (const std::string& folder : foldersWithoutRow) violations.push_back(folder + " has no row in the layer table");
    return violations;
}
