#include "platform/msg/XmlTraverse.h"

#include "platform/msg/XmlTextTree.h"

namespace {

void walk(const XmlTextTree& tree, int index, int depth, XmlTraverseHandler& handler, bool withAttributes,
          bool withText) {
    for (; index >= 0; index = tree.element(index).nextSibling) {
        const XmlTextTree::Element& element = tree.element(index);
        const std::string_view name(element.name, element.nameLength);
        XmlTraverseHandler::Attributes attributes;
        if (withAttributes) {
            const XmlTextTree::Attribute* first = tree.attributes(element);
            for (uint32_t i = 0; i < element.attributeCount; ++i)
                attributes.emplace_back(std::string_view(first[i].name, first[i].nameLength),
                                        XmlTextTree::valueOf(first[i]));
        }
        handler.startElement(name, attributes, depth);
        if (withText && element.value) handler.elementText(XmlTextTree::valueOf(element), depth);
        walk(tree, element.firstChild, depth + 1, handler, withAttributes, withText);
        handler.endElement(name, depth);
    }
}

}  // namespace

int XmlTraverse::traverse(const std::string& text, XmlTraverseHandler& handler, bool withAttributes, bool withText,
                          KzXMLContextInfo*) {
    XmlTextTree tree;
    if (!tree.parse(text)) return -1;
    walk(tree, tree.element(XmlTextTree::kDocument).firstChild, 0, handler, withAttributes, withText);
    return 0;
}
