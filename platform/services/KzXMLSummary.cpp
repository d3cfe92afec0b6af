#include "platform/services/KzXMLSummary.h"

#include "platform/base/HtmlText.h"

void HTMLGuiSummaryRenderContext::startElement(std::string_view name, const Attributes& attributes, int) {
    m_html += "<DIV><H3>" + htmlText(name) + "</H3>";
    if (attributes.empty()) return;
    m_html += "<TABLE>";
    for (const auto& [attribute, value] : attributes)
        m_html += "<TR><TH>" + htmlText(attribute) + "</TH><TD>" + htmlText(value) + "</TD></TR>";
    m_html += "</TABLE>";
}

void HTMLGuiSummaryRenderContext::elementText(std::string_view text, int) { m_html += "<P>" + htmlText(text) + "</P>"; }

void HTMLGuiSummaryRenderContext::endElement(std::string_view, int) { m_html += "</DIV>"; }

int KzXMLSummary::getSummaryInfo(std::string xml, KzXMLRenderContext& context) {
    return XmlTraverse::traverse(xml, context, true, true) == 0 ? 0 : kSummaryNotRendered;
}

void XmlReqReportHelper::startElement(std::string_view name, const Attributes&, int depth) {
    if (depth == 0) m_request = name;
}
