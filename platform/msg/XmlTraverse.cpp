#include "platform/msg/XmlTraverse.h"

#include "platform/msg/XmlTextTree.h"

namespace {

// The elements whose children are being walked, outermost first: a deeply
// nested text takes heap, not stack.
struct OpenElement {
    int index;
    std::string_view name;
};

void walk(const XmlTextTree& tree, int index, XmlTraverseHandler& handler, bool withAttributes, bool withText) {
    std::vector<OpenElement> open;
    for (;;) {
        if (index < 0) {
            if (open.empty()) return;
            const OpenElement done = open.back();
            open.pop_back();
            handler.endElement(done.name, static_cast<int>(open.size()));
            index = tree.element(done.index).nextSibling;
            continue;
        }
        const XmlTextTree::Element& element = tree.element(index);
        const std::string_view name(element.name, element.nameLength);
        const int depth = static_cast<int>(open.size());
        XmlTraverseHandler::Attributes attributes;
        if (withAttributes) {
            const XmlTextTree::Attribute* first = tree.attributes(element);
            for (uint32_t i = 0; i < element.attributeCount; ++i)
                attributes.emplace_back(std::string_view(first[i].name, first[i].nameLength),
                                        XmlTextTree::valueOf(first[i]));
        }
        handler.startElement(name, attributes, depth);
        if (withText && element.value) handler.elementText(XmlTextTree::valueOf(element), depth);
        open.push_back({index, name});
        index = element.firstChild;
    }
}

}  // namespace

int XmlTraverse::traverse(const std::string& text, XmlTraverseHandler& handler, bool withAttributes, bool withText,
                          KzXMLContextInfo*) {
    XmlTextTree tree;
    if (!tree.parse(text)) return -1;
    walk(tree, tree.element(XmlTextTree::kDocument).firstChild, handler, withAttributes, withText);
    return 0;
}
