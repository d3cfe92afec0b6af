#include "tests/layers/HandCodedAnswers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The frames, and the writers they are made of.
const std::set<std::string> kFrames = {
    "framework/XmlFrame.cpp",           "framework/LegacyFrame.cpp",
    "framework/LegacyItems.cpp",        "framework/GenericResponse.cpp",
    "framework/XmlMessageHandler.cpp",  "framework/ClientReplyReader.cpp",
    "framework/HostInterface.cpp",      "framework/LegacyStream.cpp",
    "framework/GenericRespAnswers.cpp", "framework/InstallRequestAnswers.cpp",
    "framework/FrameResponse.cpp",      "entity/deletion/ControlFrame.cpp",
    "agents/InstanceSetterFrame.cpp",   "security/UmdsDispatch.cpp",
};

struct Pattern {
    std::regex expression;
    const char* what;
    // Matched on the code with its string literals blanked (a frame's log
    // line may name what it does), or on the line as written.
    bool inCode = true;
};

const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> kPatterns = {
        {std::regex(R"(GenericRespFields::error|setGenericResponse\(|encodeGenericResponse\()"),
         "builds a generic response by hand (answerFailure, respondGeneric or returnGenericResp answer one)"},
        {std::regex(R"((\.|->)begin\(\s*[^)\s])"), "begins a reply (the frame begins it)"},
        {std::regex(R"((\.|->)end\(\s*[^)\s])"), "ends a reply (the frame ends it)"},
        {std::regex(R"(\.reply\(\))"), "reaches the reply past its item writer"},
        {std::regex(R"(\bsendResponse\()"), "sends a status reply by hand (the legacy frame sends it)"},
        {std::regex(R"(\bisBrowserSessionValid\b)"), "checks the browser session by hand (the frame checks it)"},
        {std::regex(R"(\bFkMessageBase::Initialize\b)"), "starts the message layer by hand (the frame starts it)"},
        {std::regex(R"("<[\w:]*GenericResp\b)"), "writes a generic response as literal text", false},
    };
    return kPatterns;
}

const std::regex& stringLiteral() {
    static const std::regex kLiteral(R"("(\\.|[^"\\])*")");
    return kLiteral;
}

}  // namespace

std::vector<std::string> handlerFolders(const std::string& root) {
    std::ifstream in(fs::path(root) / "CMakeLists.txt");
    const std::regex list(R"(^\s*set\(APPMGR_HANDLER_FOLDERS\s+([^)]*)\))");
    std::vector<std::string> folders;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, list)) continue;
        std::istringstream names(match[1].str());
        for (std::string name; names >> name;) folders.push_back(name);
    }
    return folders;
}

std::vector<std::string> handCodedAnswers(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            if (kFrames.count(file)) continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                const std::string written = line.substr(0, line.find("//"));
                const std::string code = std::regex_replace(written, stringLiteral(), "\"\"");
                for (const Pattern& pattern : patterns())
                    if (std::regex_search(pattern.inCode ? code : written, pattern.expression))
                        found.push_back(file + ":" + std::to_string(number) + ": " + pattern.what);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
