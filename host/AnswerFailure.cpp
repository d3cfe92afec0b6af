#include "host/AnswerFailure.h"

#include <pugixml.hpp>

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The names of the code a response carries of its own.
const char* const kOwnCodes[] = {"errorCode", "resultCode"};

// A start tag of the answer: from its '<' to its '>'.
struct Tag {
    std::string_view name, text;
    bool empty = false;  // "/>": no children, no end tag
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// After the declaration, a comment, a CDATA section or a doctype at `p`
// ("<?", "<!"); null when it does not end.
const char* skipMarkup(const char* p, const char* end) {
    const std::string_view rest(p, end - p);
    const auto after = [&](std::string_view open, std::string_view close) -> const char* {
        if (rest.compare(0, open.size(), open) != 0) return nullptr;
        const size_t at = rest.find(close, open.size());
        return at == std::string_view::npos ? nullptr : p + at + close.size();
    };
    if (rest.compare(0, 2, "<?") == 0) return after("<?", "?>");
    if (rest.compare(0, 4, "<!--") == 0) return after("<!--", "-->");
    if (rest.compare(0, 9, "<![CDATA[") == 0) return after("<![CDATA[", "]]>");
    return after("<!", ">");
}

// The start tag at `p`, its quoted values passed over; false when it does
// not end.
bool readStartTag(const char*& p, const char* end, Tag& tag) {
    const char* name = p + 1;
    const char* nameEnd = name;
    while (nameEnd < end && !isSpace(*nameEnd) && *nameEnd != '/' && *nameEnd != '>') ++nameEnd;
    if (nameEnd == name) return false;
    char quote = 0;
    for (const char* c = nameEnd; c < end; ++c) {
        if (quote) {
            if (*c == quote) quote = 0;
        } else if (*c == '"' || *c == '\'') {
            quote = *c;
        } else if (*c == '>') {
            tag = {std::string_view(name, nameEnd - name), std::string_view(p, c + 1 - p), c[-1] == '/'};
            p = c + 1;
            return true;
        }
    }
    return false;
}

// The fields whose element may carry the code of a response with root
// `root`, in the order they are looked for (the table holds a response's
// fields together); none for a generic response.
struct CarrierFields {
    const FailureField* first = nullptr;
    size_t count = 0;
};

CarrierFields carrierFields(std::string_view root) {
    constexpr std::string_view kGeneric = "_GenericResp";
    if (root.size() >= kGeneric.size() && root.substr(root.size() - kGeneric.size()) == kGeneric) return {};
    const FailureField* const end = kFailureFields + kFailureFieldCount;
    const FailureField* first = kFailureFields;
    while (first < end && root != first->response) ++first;
    const FailureField* last = first;
    while (last < end && root == last->response) ++last;
    return {first, static_cast<size_t>(last - first)};
}

// The start tags of the root and of the element that carries its code (the
// first child named by the first of its fields that has one, else the root),
// read without building the document, which for a long list would be many
// times the answer's size; false unless the root's elements nest and close
// in order.
bool codeCarrier(const std::string& answer, Tag& carrier, const FailureField** field) {
    const char* p = answer.data();
    const char* const end = p + answer.size();
    std::vector<std::string_view> open;
    CarrierFields fields;
    size_t rank = 0;  // of the field found: only an earlier one takes its place
    while ((p = static_cast<const char*>(std::memchr(p, '<', end - p)))) {
        if (p + 1 < end && p[1] == '/') {
            const char* close = static_cast<const char*>(std::memchr(p, '>', end - p));
            if (!close || open.empty()) return false;
            std::string_view name(p + 2, close - p - 2);
            while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
            if (name != open.back()) return false;
            open.pop_back();
            if (open.empty()) return true;
            p = close + 1;
            continue;
        }
        if (p + 1 < end && (p[1] == '?' || p[1] == '!')) {
            if (!(p = skipMarkup(p, end))) return false;
            continue;
        }
        Tag tag;
        if (!readStartTag(p, end, tag)) return false;
        if (open.empty()) {
            carrier = tag;
            fields = carrierFields(tag.name);
            rank = fields.count;
        } else if (open.size() == 1) {
            for (size_t i = 0; i < rank; ++i)
                if (tag.name == fields.first[i].field) {
                    carrier = tag;
                    *field = &fields.first[i];
                    rank = i;
                    break;
                }
        }
        if (tag.empty && open.empty()) return true;
        if (!tag.empty) open.push_back(tag.name);
    }
    return false;
}

}  // namespace

bool answerFailed(const std::string& answer, long long* code, std::string* text) {
    Tag tag;
    const FailureField* field = nullptr;
    if (!codeCarrier(answer, tag, &field)) return false;
    // The carrier's tag alone, closed, read for its attributes.
    std::string element(tag.text);
    if (!tag.empty) element.insert(element.size() - 1, "/");
    pugi::xml_document document;
    if (!document.load_buffer(element.data(), element.size())) return false;
    const pugi::xml_node carrier = document.document_element();
    pugi::xml_attribute said;
    for (const char* name : kOwnCodes)
        if ((said = carrier.attribute(name))) break;
    if (!said) return false;
    *code = said.as_llong();
    for (const char* name : {"errorMessage", "errorString", "errorText"})
        if (pugi::xml_attribute reason = carrier.attribute(name)) {
            *text = reason.value();
            break;
        }
    return field && field->doneIsOne ? *code == 0 : *code != 0;
}
