#pragma once
// The summary renderer: a summary document rendered as HTML through a render
// context, and the request helper that walks a summary request. Every name
// and value of the document is written as text, never as markup.

#include "platform/msg/XmlTraverse.h"

#include <string>

// The renderer's failure status.
constexpr int kSummaryNotRendered = 0xA0000;

class ContextFormatOpts {
public:
    explicit ContextFormatOpts(long locale) : m_locale(locale) {}
    long locale() const { return m_locale; }

private:
    long m_locale;
};

// What the renderer draws on: the document's elements in walking order.
class KzXMLRenderContext : public XmlTraverseHandler {
public:
    // Appends what was rendered to `out`.
    virtual void DumpToString(std::string& out) const = 0;
};

// One block per element: its name as a heading, its attributes as a table of
// names and values, its text, then the blocks of its children.
class HTMLGuiSummaryRenderContext : public KzXMLRenderContext {
public:
    explicit HTMLGuiSummaryRenderContext(const ContextFormatOpts& options) : m_options(options) {}
    void startElement(std::string_view name, const Attributes& attributes, int depth) override;
    void elementText(std::string_view text, int depth) override;
    void endElement(std::string_view name, int depth) override;
    void DumpToString(std::string& out) const override { out += m_html; }
    const ContextFormatOpts& options() const { return m_options; }

private:
    ContextFormatOpts m_options;
    std::string m_html;
};

class KzXMLSummary {
public:
    // Renders `xml` into `context`: 0, or kSummaryNotRendered when it is no
    // XML document.
    int getSummaryInfo(std::string xml, KzXMLRenderContext& context);
};

// Walks a summary request and keeps what it asks for: its element.
class XmlReqReportHelper : public XmlTraverseHandler {
public:
    void startElement(std::string_view name, const Attributes& attributes, int depth) override;
    const std::string& request() const { return m_request; }

private:
    std::string m_request;
};
