#include "tests/layers/MessageTexts.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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

std::set<unsigned long> catalogueIds(const fs::path& catalogue) {
    std::set<unsigned long> ids;
    std::ifstream in(catalogue);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        char* end = nullptr;
        const unsigned long id = std::strtoul(line.c_str(), &end, 16);
        if (end != line.c_str()) ids.insert(id);
    }
    return ids;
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

std::vector<std::string> messagesWithoutText(const std::string& root, const std::vector<unsigned long>& withoutText) {
    const std::set<unsigned long> known = catalogueIds(fs::path(root) / "platform/event/messages.txt");
    const std::set<unsigned long> unknown(withoutText.begin(), withoutText.end());
    const std::regex literal(R"(\b0[xX][0-9A-Fa-f]+\b)");
    std::vector<std::string> found;
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& file : librarySources(root))
        files.emplace_back(file, codeOnly((fs::path(root) / file).string()));
    for (const std::string& file : catalogueDefinitions(root))
        files.emplace_back(file, definitionCode((fs::path(root) / file).string()));
    for (const auto& [file, code] : files) {
        std::istringstream lines(code);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.find("0x") == std::string::npos && line.find("0X") == std::string::npos) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const unsigned long id = std::stoul(it->str(), nullptr, 16);
                if (isMessageId(id) && !known.count(id) && !unknown.count(id))
                    found.push_back(file + ":" + std::to_string(number) + ": message " + hex(id) +
                                    " has no text in platform/event/messages.txt");
            }
        }
    }
    return found;
}

// The ids the library's code uses whose text is not known yet: client-group
// steps and results of the application manager that the catalogue does not
// give. A text for one of them goes into the catalogue and its id out of
// this list.
const std::vector<unsigned long>& messagesOfUnknownText() {
    static const std::vector<unsigned long> kIds = {
        0x022A0098, 0x022A02AD, 0x022A0B17, 0x022A0B18, 0x022A0B1F, 0x022A1976, 0x022A1977, 0x022A1978, 0x022A1979,
        0x022A198B, 0x022A245A, 0x022A245B, 0x022A245E, 0x022A245F, 0x022A2464, 0x022A2466, 0x022A2467, 0x022A2468,
        0x022A2469, 0x022A246A, 0x022A246D, 0x022A2D51, 0x23000014, 0x23000021, 0x23000096, 0x23000097, 0x230000EA,
        0x23000107, 0x23000108, 0x23000123, 0x2300012B, 0x23000139, 0x2300013A, 0x2300017C, 0x230001C3, 0x230001E1,
        0x230001E2, 0x23000280, 0x230002B8, 0x230002BD, 0x23000305, 0x23000307, 0x2300030A, 0x23000318, 0x230003E0,
        0x23000433, 0x23000441, 0x230004F6, 0x230004F7, 0x2300050B, 0x23000512, 0x23000513, 0x23000552, 0x23000553,
        0x2300055A, 0x230005F1, 0x230005F3, 0x23000608, 0x23000638, 0x23000646, 0x23000669, 0x23000670, 0x230007D8,
        0x2300085A, 0x23000A1A, 0x23000AC3, 0x23000AC4, 0x23000AC5, 0x23000AC6, 0x23000D14, 0x23000E47, 0x2300113A,
        0x2300119F, 0x230011A0, 0x230011A2, 0x230011A3, 0x230011A5, 0x230011A6, 0x230011A7, 0x230011A8, 0x230011A9,
        0x230011AA, 0x230011AB, 0x230011AC, 0x230011AE, 0x230011AF, 0x230011B0, 0x230011B1, 0x230011B2, 0x2300121A,
    };
    return kIds;
}
