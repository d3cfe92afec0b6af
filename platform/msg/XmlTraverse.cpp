#include "platform/msg/XmlTraverse.h"

#include "platform/msg/AnnotationBase.h"
#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/FkXmlCodec.h"
#include "platform/msg/XMLDecoder.h"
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

// Hands the defined fields of `message` to the handler, nested messages
// walked in place (the decoder nests at most 64 deep); true when the handler
// enabled one.
bool walkFields(FkMessageBase& message, XmlTraverseHandler& handler, int depth) {
    const _ClassDef* cls = XMLDecoder::GetClassDef(message);
    if (!cls) return false;
    bool enabled = false;
    for (int k = 0; k < cls->getFieldCount(); ++k) {
        const FieldDef& field = cls->getField(k);
        MsgFieldContext context(message, field, depth);
        handler.visit(context);
        enabled |= context.enabledAny();
        const auto nested = [&](FkMessageBase& child) {
            handler.startSubObject(context);
            enabled |= walkFields(child, handler, depth + 1);
            handler.endSubObject(context);
        };
        if (FkMessageBase* child = field.getFieldAddrResolved(message)) nested(*child);
        if (std::vector<FkMessageBase>* items = XMLDecoder::ReadFromList(message, field))
            for (FkMessageBase& item : *items) nested(item);
    }
    return enabled;
}

// The message walk of a text whose root names a class of a registered set.
void walkMessage(std::string& text, XmlTraverseHandler& handler) {
    std::string tag;
    const FkClassDef* cls = nullptr;
    if (fkReadRootTag(text, tag, cls) != 0 || !cls || !FkMessageRegistry::isSetRegistered(cls->set)) return;
    std::unique_ptr<FkMessageBase> message = fkReadXmlAnyClass(text, nullptr);
    if (!message) return;
    handler.beginTraverse(*message);
    const bool enabled = walkFields(*message, handler, 0);
    handler.endTraverse(*message);
    std::string written;
    if (enabled && message->serialize(written, true) == 0) text.swap(written);
}

}  // namespace

bool MsgFieldContext::getAnnotation(AnnotationBase& annotation) const {
    const FkFieldAnnotation* found = m_field.definition().annotation(annotation.getTagID());
    if (!found) return false;
    for (int k = 0; k < found->valueCount; ++k) {
        const FkAnnotationValue& value = found->values[k];
        if (value.kind == FkFieldKind::Text)
            annotation.setstring(value.text, value.pos, value.num);
        else
            annotation.setint64(value.number, value.pos, value.num);
    }
    return true;
}

void MsgFieldContext::EnableField() {
    const FkFieldDef& def = m_field.definition();
    if (m_message.isSet(def.pos)) return;
    switch (def.kind) {
    case FkFieldKind::Int64: m_message.setint64(0, def.pos, def.num); break;
    case FkFieldKind::Text: m_message.setstring("", def.pos, def.num); break;
    case FkFieldKind::Password: m_message.setpstringobject(FkProtectedText{}, def.pos, def.num); break;
    case FkFieldKind::Bytes: m_message.setbstring("", def.pos, def.num); break;
    default: return;  // messages and lists are made by their own fields
    }
    m_enabled = true;
}

int XmlTraverse::traverse(std::string& text, XmlTraverseHandler& handler, bool withAttributes, bool withText,
                          KzXMLContextInfo*) {
    {
        XmlTextTree tree;
        if (!tree.parse(text)) return -1;
        walk(tree, tree.element(XmlTextTree::kDocument).firstChild, handler, withAttributes, withText);
    }
    walkMessage(text, handler);
    return 0;
}
