#include "tests/layers/MessageTexts.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The ranges of the library's own messages: the application manager's and
// the client-group steps'. A number equal to a range's base is the range.
struct MessageRange {
    unsigned long base, mask;
};
constexpr MessageRange kMessageRanges[] = {{0x23000000, 0xFF000000}, {0x022A0000, 0xFFFF0000}};

bool isMessageId(unsigned long value) {
    return std::any_of(std::begin(kMessageRanges), std::end(kMessageRanges), [&](const MessageRange& range) {
        return (value & range.mask) == range.base && value != range.base;
    });
}

// The catalogue: a folder of files, one per area.
constexpr const char* kCatalogue = "platform/event/messages/";

// The names of the catalogue's ids, from all its files.
std::map<unsigned long, std::string> catalogueNames(const std::string& root) {
    std::map<unsigned long, std::string> names;
    const fs::path folder = fs::path(root) / kCatalogue;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            char* end = nullptr;
            const unsigned long id = std::strtoul(line.c_str(), &end, 16);
            if (end == line.c_str()) continue;
            const size_t name = line.find('\t');
            names[id] = name == std::string::npos ? "" : line.substr(name + 1, line.find('\t', name + 1) - name - 1);
        }
    }
    return names;
}

// The XML handlers' own failure codes, which framework/XmlErrors.h names.
bool isXmlFailureCode(unsigned long value) { return (value & ~0xFUL) == 0xB0000; }

// Each hexadecimal literal of `code` with its line number.
template <typename Visit>
void forEachLiteral(const std::string& code, Visit visit) {
    static const std::regex literal(R"(\b0[xX][0-9A-Fa-f]+\b)");
    std::istringstream lines(code);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find("0x") == std::string::npos && line.find("0X") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
            visit(std::stoul(it->str(), nullptr, 16), number);
    }
}

std::string hex(unsigned long id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", id);
    return text;
}

// The catalogue definitions (platform/itemdefs/*.toml) name message ids
// too; their code is the text before a '#'.
std::vector<std::string> catalogueDefinitions(const std::string& root) {
    std::vector<std::string> files;
    const fs::path folder = fs::path(root) / "platform/itemdefs";
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".toml") files.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string definitionCode(const std::string& path) {
    std::ifstream in(path);
    std::string code;
    for (std::string line; std::getline(in, line);) code += line.substr(0, line.find('#')) + "\n";
    return code;
}

}  // namespace

std::vector<std::string> messagesWithoutText(const std::string& root) {
    const auto known = catalogueNames(root);
    std::vector<std::string> found;
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& file : librarySources(root))
        files.emplace_back(file, codeOnly((fs::path(root) / file).string()));
    for (const std::string& file : catalogueDefinitions(root))
        files.emplace_back(file, definitionCode((fs::path(root) / file).string()));
    for (const auto& [path, code] : files) {
        const std::string& file = path;  // a lambda cannot capture a structured binding in C++17
        forEachLiteral(code, [&](unsigned long id, int line) {
            if (isMessageId(id) && !known.count(id))
                found.push_back(file + ":" + std::to_string(line) + ": message " + hex(id) + " has no text in " +
                                kCatalogue);
        });
    }
    return found;
}

std::vector<std::string> bareMessageIds(const std::string& root, const std::vector<std::string>& folders) {
    const auto names = catalogueNames(root);
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".cpp" || extension == ".h" || extension == ".inc")
                files.push_back(folder + "/" + entry.path().filename().string());
        }
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            if (file == "framework/XmlErrors.h") continue;
            forEachLiteral(codeOnly((fs::path(root) / file).string()), [&](unsigned long id, int line) {
                const std::string where = file + ":" + std::to_string(line) + ": ";
                if (isXmlFailureCode(id)) {
                    found.push_back(where + "bare XML failure code " + hex(id) +
                                    ": write its name (framework/XmlErrors.h)");
                } else if (isMessageId(id)) {
                    const auto name = names.find(id);
                    found.push_back(where + "bare message id " + hex(id) + ": write " +
                                    (name == names.end()
                                         ? "its name, after giving it a line in " + std::string(kCatalogue)
                                         : "Msg::" + name->second));
                }
            });
        }
    }
    return found;
}
