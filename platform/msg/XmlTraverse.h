#pragma once
// A depth-first walk of an XML text that hands each element to a handler:
// its start with its attributes, the first text inside it, its end.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KzXMLContextInfo;

class XmlTraverseHandler {
public:
    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;
    virtual ~XmlTraverseHandler() = default;
    // `depth` 0 is the document element.
    virtual void startElement(std::string_view name, const Attributes& attributes, int depth) = 0;
    virtual void elementText(std::string_view, int) {}
    virtual void endElement(std::string_view, int) {}
};

class XmlTraverse {
public:
    // Walks `text`: the attributes are handed over with `withAttributes`, the
    // texts with `withText`. 0, or -1 when the text is no XML document (the
    // handler then gets nothing). The context is the caller's, for handlers
    // that read one.
    static int traverse(const std::string& text, XmlTraverseHandler& handler, bool withAttributes, bool withText,
                        KzXMLContextInfo* context = nullptr);
};
