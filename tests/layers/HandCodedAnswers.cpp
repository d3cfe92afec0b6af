#include "tests/layers/HandCodedAnswers.h"

#include "tests/layers/LibrarySources.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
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

namespace {

// The position after the bracket that closes the one at `open`.
size_t closing(const std::string& code, size_t open) {
    const char opened = code[open];
    const char closes = opened == '(' ? ')' : '}';
    int depth = 0;
    for (size_t at = open; at < code.size(); ++at) {
        if (code[at] == opened) ++depth;
        if (code[at] == closes && --depth == 0) return at + 1;
    }
    return code.size();
}

// A member of a handler family that takes the request's envelope and its text.
struct Entry {
    std::string name;
    std::string text;  // the name of the request text's parameter
    size_t body;       // the body's opening brace
    size_t end;
};

// A definition begins at a line's first column (the tree is formatted), so
// only such lines are read as one.
std::vector<Entry> entries(const std::string& code) {
    static const std::regex kMember(R"(^[\w:<>*&\s]*\b\w+::(\w+)\s*\($)");
    static const std::regex kText(R"((^|[(,])\s*std::string\s*&\s*(\w+))");
    static const std::regex kBodyFollows(R"(^\s*(const\s*)?(noexcept\s*)?\{)");
    std::vector<Entry> found;
    for (size_t line = 0, next = 0; line < code.size(); line = next) {
        next = std::min(code.find('\n', line), code.size()) + 1;
        const size_t open = code.find('(', line);
        if (open == std::string::npos || std::isspace(static_cast<unsigned char>(code[line]))) continue;
        const std::string head = code.substr(line, open + 1 - line);
        std::smatch member;
        if (head.find('\n') != std::string::npos || !std::regex_search(head, member, kMember)) continue;
        const size_t afterParameters = closing(code, open);
        const std::string parameters = code.substr(open, afterParameters - open);
        std::smatch text, follows;
        if (parameters.find("MessageInfo") == std::string::npos || !std::regex_search(parameters, text, kText))
            continue;
        const std::string rest = code.substr(afterParameters, 40);
        if (!std::regex_search(rest, follows, kBodyFollows)) continue;
        const size_t body = afterParameters + static_cast<size_t>(follows.length(0)) - 1;
        found.push_back({member[1].str(), text[2].str(), body, closing(code, body)});
    }
    return found;
}

// True when the entry declares `object` as a response: the decode reads an
// answer (the procedure's or the frame's), not the request.
bool decodesAnAnswer(const std::string& body, const std::string& object) {
    const std::regex declaration(R"(\b([\w:]+)\s+)" + object + R"(\s*[;({=])");
    static const std::regex kResponse(R"((Resp|Response)$)");
    std::smatch type;
    return std::regex_search(body, type, declaration) && std::regex_search(type[1].str(), kResponse);
}

// The decodes of an entry whose request text is named `text`.
const std::regex& decodesOf(const std::string& text) {
    static std::map<std::string, std::regex> kDecodes;
    auto known = kDecodes.find(text);
    if (known != kDecodes.end()) return known->second;
    // The text as the entry names it, or as a frame's worker does (call.xml).
    const std::string request = R"((?:\b)" + text + R"(|\w+(?:\.|->)xml)(?:\.c_str\(\))?\s*[,)])";
    return kDecodes
        .emplace(text, std::regex(R"((\w+)\s*(\(\s*\))?\s*(?:\.|->)\s*unserialize\s*\(\s*)" + request + "|" +
                                  R"(\bunSerialize\w*\s*\(\s*(\w+)?[^;]*?[(,]?\s*)" + request))
        .first->second;
}

void scanEntry(const std::string& file, const std::string& code, const Entry& entry, std::vector<std::string>& found) {
    const std::string body = code.substr(entry.body, entry.end - entry.body);
    static const std::regex kSession(R"(\b(browserSessionOpen|sessionOpen)\s*\()");
    auto report = [&](size_t at, const char* what) {
        const auto line =
            std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(entry.body + at), '\n') + 1;
        found.push_back(file + ":" + std::to_string(line) + ": " + entry.name + " " + what);
    };
    auto each = [&](const std::regex& expression, auto&& visit) {
        for (auto it = std::sregex_iterator(body.begin(), body.end(), expression); it != std::sregex_iterator(); ++it)
            visit(*it);
    };
    if (body.find("nserialize") != std::string::npos || body.find("nSerialize") != std::string::npos)
        each(decodesOf(entry.text), [&](const std::smatch& decode) {
            const std::string object = decode[1].matched ? decode[1].str() : decode[3].str();
            if (decode[2].matched || !decodesAnAnswer(body, object))
                report(static_cast<size_t>(decode.position(0)),
                       "decodes the request's envelope by hand (the frame decodes it into the request object)");
        });
    if (body.find("essionOpen") != std::string::npos)
        each(kSession, [&](const std::smatch& check) {
            report(static_cast<size_t>(check.position(0)),
                   "checks the browser session at entry level (the frame's descriptor checks it)");
        });
}

// What the entries of `file` do by hand.
std::vector<std::string> entryRoads(const std::string& file, const std::string& path) {
    const std::string code = codeOnly(path);
    std::vector<std::string> found;
    for (const Entry& entry : entries(code)) scanEntry(file, code, entry, found);
    return found;
}

// Calls `visit(file, path)` for each source of the handler folders but the frames'.
template <class Visit>
void eachHandlerSource(const std::string& root, const std::vector<std::string>& folders, Visit&& visit) {
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            if (!kFrames.count(file)) visit(file, entry.path().string());
        }
    }
}

}  // namespace

std::vector<std::string> handCodedAnswers(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    eachHandlerSource(root, folders, [&](const std::string& file, const std::string& path) {
        std::ifstream in(path);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string written = line.substr(0, line.find("//"));
            const std::string code = std::regex_replace(written, stringLiteral(), "\"\"");
            for (const Pattern& pattern : patterns())
                if (std::regex_search(pattern.inCode ? code : written, pattern.expression))
                    found.push_back(file + ":" + std::to_string(number) + ": " + pattern.what);
        }
        for (const std::string& road : entryRoads(file, path)) found.push_back(road);
    });
    std::sort(found.begin(), found.end());
    return found;
}
