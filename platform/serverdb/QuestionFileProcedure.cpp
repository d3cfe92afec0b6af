// Native body of HJMReadQuestionFileXML: the questions of a question file
// (or of a stored property holding one) as one HJMQuestions document, the
// first argument (the Halvorn's GUID or the file's prefix) as its
// "halvorn" attribute and the elements under the file's root element as its
// children. An empty text has no questions; a text that is not XML fails.
// One row back: the document, without a declaration.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>

namespace {

int readQuestionFile(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 2) {
        *error = "HJMReadQuestionFileXML takes a Halvorn and a question file";
        return -1;
    }
    const auto text = [&](size_t index) { return call.args()[index].isNull() ? "" : call.args()[index].asText(); };
    const std::string content = text(1);
    pugi::xml_document questions;
    pugi::xml_node root = questions.append_child("HJMQuestions");
    root.append_attribute("halvorn") = text(0).c_str();
    if (!content.empty()) {
        pugi::xml_document file;
        const pugi::xml_parse_result parsed = file.load_buffer(content.data(), content.size());
        if (!parsed || !file.document_element()) {
            *error = std::string("HJMReadQuestionFileXML: the question file is not XML (") + parsed.description() + ")";
            return -1;
        }
        for (pugi::xml_node question : file.document_element().children())
            if (question.type() == pugi::node_element) root.append_copy(question);
    }
    call.result.push_back({DbValue(savedXml(questions, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

ServerProcedureRegistration registration("HJMReadQuestionFileXML", readQuestionFile);

}  // namespace
