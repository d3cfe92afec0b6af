/*
 * Parses the built-in catalogue text into a map from message id to text, once, and renders
 * messages by filling their numbered places. Rendering looks the id up, then scans the text and
 * formats each place with the matching argument. A number conversion is used only when the
 * argument is a number; otherwise the argument's own text goes in. The format given to snprintf is
 * rebuilt from a few permitted characters, so neither a message nor an argument acts as a format
 * itself.
 */
#include "platform/event/MessageCatalogue.h"

#include "platform/event/MessageCatalogueData.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unordered_map>

namespace {

std::unordered_map<unsigned long, std::string> parseCatalogue() {
    std::unordered_map<unsigned long, std::string> messages;
    std::istringstream lines(kMessageCatalogueText);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        char* end = nullptr;
        // A line is a hexadecimal id, then blanks or tabs, then the text. A line without leading
        // hex digits leaves the end pointer at its start and is skipped.
        unsigned long id = std::strtoul(line.c_str(), &end, 16);
        size_t textStart = end - line.c_str();
        if (textStart == 0) continue;
        while (textStart < line.size() && (line[textStart] == '\t' || line[textStart] == ' ')) ++textStart;
        std::string text = line.substr(textStart);
        // A final backslash-n is the text's final line feed.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\\n") == 0) text.replace(text.size() - 2, 2, "\n");
        // When an id occurs twice, the later line wins.
        messages[id] = std::move(text);
    }
    return messages;
}

const std::unordered_map<unsigned long, std::string>& catalogue() {
    // Built on first use, with the language making concurrent first calls wait. The map is not
    // changed afterwards, so the pointers find() returns stay valid.
    static const auto messages = parseCatalogue();
    return messages;
}

// One argument formatted by the conversion of its place; the conversion's
// flags, width and precision (four characters at most) are kept, its length
// and type come from the argument.
std::string formatPlace(const std::string& spec, char conversion, const ArgumentInfo& arguments, size_t index) {
    if (index >= arguments.count()) return {};
    std::string format = "%" + spec;
    // Four characters can ask for a width up to 9999; snprintf then cuts the result to 127
    // characters.
    char buffer[128];
    switch (conversion) {
    case 'd':
    case 'i':
        // An argument that is no number leaves the switch and is inserted as text, without flags
        // or width.
        if (!arguments.isNumber(index)) break;
        std::snprintf(buffer, sizeof buffer, (format + PRId64).c_str(), arguments.signedValue(index));
        return buffer;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (!arguments.isNumber(index)) break;
        std::snprintf(buffer, sizeof buffer,
                      (format + (conversion == 'u'   ? PRIu64
                                 : conversion == 'x' ? PRIx64
                                 : conversion == 'X' ? PRIX64
                                                     : PRIo64))
                          .c_str(),
                      arguments.unsignedValue(index));
        return buffer;
    default: break;
    }
    return arguments.text(index);
}

// strchr also finds the terminating zero of the set, hence the separate test for it.
bool isOneOf(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

}  // namespace

const std::string* MessageCatalogue::find(unsigned long messageId) {
    auto it = catalogue().find(messageId);
    return it == catalogue().end() ? nullptr : &it->second;
}

std::string MessageCatalogue::fill(const std::string& text, const ArgumentInfo& arguments) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // A caret without a digit after it is ordinary text and is copied as it stands.
        if (text[i] != '^' || i + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += text[i++];
            continue;
        }
        size_t pos = i + 1;
        size_t number = 0;
        // Stops once the number has reached 1000, which bounds it: in "^12345" the place is 1234
        // and the 5 remains as text.
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && number < 1000)
            number = number * 10 + (text[pos++] - '0');
        std::string spec;
        char conversion = 's';
        if (pos < text.size() && text[pos] == '%') {
            ++pos;
            while (pos < text.size() && isOneOf("-+ #.0123456789", text[pos]) && spec.size() < 4) spec += text[pos++];
            while (pos < text.size() && isOneOf("hlLqjzt", text[pos])) ++pos;
            // For "^2%08lX" the spec is "08", the l is dropped and X is the conversion, so a
            // second argument of 255 gives "000000FF". A place without a percent sign keeps s.
            if (pos < text.size()) conversion = text[pos++];
        }
        // Places count from 1 and arguments from 0. "^0" gets the index count(), for which
        // formatPlace returns nothing. The inserted text is not scanned for places again.
        out += formatPlace(spec, conversion, arguments, number == 0 ? arguments.count() : number - 1);
        i = pos;
    }
    return out;
}

std::string MessageCatalogue::render(unsigned long messageId, const ArgumentInfo& arguments) {
    if (const std::string* text = find(messageId)) return fill(*text, arguments);
    char number[32];
    std::snprintf(number, sizeof number, "0x%08lX", messageId);
    std::string out = number;
    // An unknown id 0x1F with arguments a and b becomes "0x0000001F (a, b)".
    for (size_t i = 0; i < arguments.count(); ++i) out += (i == 0 ? " (" : ", ") + arguments.text(i);
    if (arguments.count()) out += ")";
    return out;
}
