#pragma once
// A depth-first walk of an XML text that hands each element to a handler:
// its start with its attributes, the first text inside it, its end. When the
// text is a message of a registered set, the walk then hands over its
// fields too: each defined field of each message in position order, nested
// messages between startSubObject and endSubObject. A handler may enable a
// field, which the text then carries.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AnnotationBase;
class FieldDef;
class FkMessageBase;
class KzXMLContextInfo;

// One field of a message during the walk.
class MsgFieldContext {
public:
    MsgFieldContext(FkMessageBase& message, const FieldDef& field, int depth)
        : m_message(message), m_field(field), m_depth(depth) {}

    const FieldDef& getField() const { return m_field; }
    FkMessageBase& message() const { return m_message; }
    // 0 for the fields of the document's message.
    int depth() const { return m_depth; }
    // Fills `annotation` with the field's annotation of its class; false,
    // `annotation` untouched, when the field carries none.
    bool getAnnotation(AnnotationBase& annotation) const;
    // Makes an unset number, text, password or bytes field present with its
    // empty value, so that the text carries it; a set field stays as it is.
    void EnableField();
    bool enabledAny() const { return m_enabled; }

private:
    FkMessageBase& m_message;
    const FieldDef& m_field;
    int m_depth;
    bool m_enabled = false;
};

class XmlTraverseHandler {
public:
    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;
    virtual ~XmlTraverseHandler() = default;
    // The message walk: the document's message, then its fields.
    virtual void beginTraverse(FkMessageBase&) {}
    virtual void startSubObject(MsgFieldContext&) {}
    virtual void visit(MsgFieldContext&) {}
    virtual void endSubObject(MsgFieldContext&) {}
    virtual void endTraverse(FkMessageBase&) {}
    // The element walk; `depth` 0 is the document element.
    virtual void startElement(std::string_view, const Attributes&, int) {}
    virtual void elementText(std::string_view, int) {}
    virtual void endElement(std::string_view, int) {}
};

class XmlTraverse {
public:
    // Walks `text`: the attributes are handed over with `withAttributes`, the
    // texts with `withText`; the text is written again, without its
    // declaration, when the handler enabled a field. 0, or -1 when the text
    // is no XML document (the handler then gets nothing). The context is the
    // caller's, for handlers that read one.
    static int traverse(std::string& text, XmlTraverseHandler& handler, bool withAttributes, bool withText,
                        KzXMLContextInfo* context = nullptr);
};
