// Native bodies of the migration console's merge media, configuration tree
// and linked server.
//
// HJMMergeGetMediaTypeListXML answers <HJMMergeMediaList><MediaType
// source="S" target="T"/></HJMMergeMediaList>, the stored mapping in source
// order. HJMMergeSetMediaTypeXML takes one element of any name whose
// <MediaType source="S" target="T"/> children replace the mapping whole (an
// empty target leaves a type unmapped); one row back, errorMsg "". A text
// that is no element (9400), a type without a source and a source named
// twice fail, storing nothing.
//
// HJMGetOQTreeXML takes an <EVGui_getHJMHalvornInfoReq/> and answers
// <HJMHalvornTree number name text><Client id name hostName
// mediaServer/></HJMHalvornTree>: this Halvorn (id 2) and its clients in id
// order, `text` as the request gave it.
//
// addSQL_LinkedServerNew fails: this database server has no linked servers.
// Its arguments (a password among them) go to no error text.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

std::string rawText(const pugi::xml_document& document) {
    return savedXml(document, pugi::format_raw | pugi::format_no_declaration);
}

int mergeMediaList(ProcedureCall& call, std::string* error) {
    DocumentText text;
    text.open("HJMMergeMediaList");
    if (int rc = call.eachRow("SELECT sourceMediaType, mediaType FROM HJMMergeMediaType ORDER BY sourceMediaType", {},
                              [&](const DbResult& row) {
                                  text.open("MediaType");
                                  text.attribute("source", rowText(row, 0));
                                  text.attribute("target", rowText(row, 1));
                                  text.close();
                              }))
        return failed(error, call.error(), rc);
    text.close();
    text.answerAs(call.result);
    return 0;
}

int setMergeMedia(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1 || call.args()[0].isNull())
        return failed(error, "HJMMergeSetMediaTypeXML takes the media-type mapping");
    pugi::xml_document document;
    const std::string text = call.args()[0].asText();
    const pugi::xml_node root = loadedXml(document, text) ? document.document_element() : pugi::xml_node();
    if (!root) return failed(error, "XML parsing: the text is no media-type mapping", kNotADocument);

    std::vector<std::pair<std::string, std::string>> mapping;
    for (pugi::xml_node node : root.children("MediaType")) {
        std::string source = node.attribute("source").as_string();
        if (source.empty()) return failed(error, "A media type of the mapping names no source media type.");
        mapping.emplace_back(std::move(source), node.attribute("target").as_string());
    }
    // A source named twice (in any case) fails on the table's key.
    const int rc = call.allOrNothing([&]() -> int {
        if (int code = call.execute("DELETE FROM HJMMergeMediaType", {})) return code;
        for (const auto& [source, target] : mapping)
            if (int code = call.execute("INSERT INTO HJMMergeMediaType (sourceMediaType, mediaType) VALUES (?1, ?2)",
                                        {source, target}))
                return code;
        return 0;
    });
    if (rc) return failed(error, call.error(), rc);
    call.result.push_back({DbValue(std::string())});
    return 0;
}

int halvornTree(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1 || call.args()[0].isNull())
        return failed(error, "HJMGetOQTreeXML takes the Halvorn information request");
    pugi::xml_document request;
    const std::string text = call.args()[0].asText();
    const pugi::xml_node root = loadedXml(request, text) ? request.document_element() : pugi::xml_node();
    if (!root) return failed(error, "XML parsing: the text is no Halvorn information request", kNotADocument);

    std::vector<DbRow> halvorn, clients;
    if (int rc = call.query("SELECT number, aliasName FROM APP_Halvorn WHERE id = 2", {}, &halvorn))
        return failed(error, call.error(), rc);
    if (int rc = call.query("SELECT c.id, c.name, c.net_hostname, EXISTS (SELECT 1 FROM MMHost h WHERE h.ClientId = "
                            "c.id) FROM APP_Client c WHERE c.id > 0 ORDER BY c.id",
                            {}, &clients))
        return failed(error, call.error(), rc);

    pugi::xml_document document;
    pugi::xml_node tree = document.append_child("HJMHalvornTree");
    tree.append_attribute("number") = halvorn.empty() ? 0LL : halvorn[0][0].asInt64();
    tree.append_attribute("name") = halvorn.empty() ? "" : halvorn[0][1].asText().c_str();
    tree.append_attribute("text") = root.attribute("text").as_string();
    for (const DbRow& row : clients) {
        pugi::xml_node client = tree.append_child("Client");
        client.append_attribute("id") = row[0].asInt64();
        client.append_attribute("name") = row[1].asText().c_str();
        client.append_attribute("hostName") = row[2].asText().c_str();
        client.append_attribute("mediaServer") = row[3].asInt64();
    }
    call.result.push_back({DbValue(rawText(document))});
    return 0;
}

int linkedServer(ProcedureCall&, std::string* error) {
    return failed(error, "addSQL_LinkedServerNew: this database server has no linked servers");
}

ServerProcedureRegistration mediaList("HJMMergeGetMediaTypeListXML", mergeMediaList);
ServerProcedureRegistration setMedia("HJMMergeSetMediaTypeXML", setMergeMedia);
ServerProcedureRegistration tree("HJMGetOQTreeXML", halvornTree);
ServerProcedureRegistration linked("addSQL_LinkedServerNew", linkedServer);

}  // namespace
