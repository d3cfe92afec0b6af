#include "platform/msg/XmlText.h"

#include <pugixml.hpp>

namespace {

struct TextWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Every name and text of `top` and the nodes below it as XML holds it.
void holdTexts(pugi::xml_node top) {
    const auto held = [](const char* text, auto&& set) {
        const std::string_view value(text);
        if (!isXmlText(value)) set(xmlText(value).c_str());
    };
    pugi::xml_node node = top;
    for (;;) {
        held(node.name(), [&](const char* name) { node.set_name(name); });
        held(node.value(), [&](const char* value) { node.set_value(value); });
        for (pugi::xml_attribute attribute : node.attributes()) {
            held(attribute.name(), [&](const char* name) { attribute.set_name(name); });
            held(attribute.value(), [&](const char* value) { attribute.set_value(value); });
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        while (node != top && !node.next_sibling()) node = node.parent();
        if (node == top) return;
        node = node.next_sibling();
    }
}

}  // namespace

std::string xmlText(std::string_view text) {
    std::string held;
    held.reserve(text.size());
    writeXmlText(
        text, [&](char c) { held.push_back(c); }, [&](std::string_view bytes) { held.append(bytes); });
    return held;
}

std::string savedXml(const pugi::xml_document& document, unsigned flags) {
    holdTexts(document.root());
    TextWriter out;
    document.save(out, "", flags);
    return std::move(out.text);
}

std::string printedXml(const pugi::xml_node& node, unsigned flags) {
    holdTexts(node);
    TextWriter out;
    node.print(out, "", flags);
    return std::move(out.text);
}
