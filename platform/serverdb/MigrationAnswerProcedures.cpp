// Native bodies of the migration console's answers and of the deduplication
// stores its questions offer.
//
// HJMSetAnswersXML takes one element of any name whose attribute "halvorn"
// is the prefix of the answered question file and whose <mediaServer
// source="NAME" clientId="N"/> children map each media server of that
// Halvorn onto a media server here (an MMHost client). The answers replace
// the Halvorn's earlier ones (HJMAnswerMediaServer), whole or not at all;
// one row back (0, ""). A text that is no element fails (9400), as does an
// answer without a Halvorn or a source, or one that names no media server
// of ours.
//
// HJMGetAllHalvornSIDBXML answers one document
// <HJMSIDBList><SIDBStore id name flags><SubStore id backupSubclientId/>
// </SIDBStore></HJMSIDBList>, stores and sub-stores in id order.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

struct MediaServerAnswer {
    std::string source;
    long long clientId;
};

int isMediaServer(ProcedureCall& call, long long clientId, bool& known) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM MMHost WHERE ClientId = ?1 LIMIT 1", {clientId}, &rows)) return rc;
    known = clientId > 0 && !rows.empty();
    return 0;
}

int setAnswers(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1 || call.args()[0].isNull())
        return failed(error, "HJMSetAnswersXML takes the answers request");
    pugi::xml_document document;
    const std::string text = call.args()[0].asText();
    const pugi::xml_node root = loadedXml(document, text) ? document.document_element() : pugi::xml_node();
    if (!root) return failed(error, "XML parsing: the text is no answers request", kNotADocument);
    const std::string halvorn = root.attribute("halvorn").as_string();
    if (halvorn.empty()) return failed(error, "The answers name no Halvorn.");

    std::vector<MediaServerAnswer> answers;
    for (pugi::xml_node node : root.children("mediaServer")) {
        MediaServerAnswer answer{node.attribute("source").as_string(), node.attribute("clientId").as_llong()};
        if (answer.source.empty()) return failed(error, "A media server answer names no source media server.");
        bool known = false;
        if (int rc = isMediaServer(call, answer.clientId, known)) return failed(error, call.error(), rc);
        if (!known)
            return failed(error, "The answer for media server [" + answer.source + "] names client [" +
                                     std::to_string(answer.clientId) + "], which is no media server here.");
        answers.push_back(answer);
    }

    const int rc = call.allOrNothing([&]() -> int {
        if (int code = call.execute("DELETE FROM HJMAnswerMediaServer WHERE halvorn = ?1", {halvorn})) return code;
        for (const MediaServerAnswer& answer : answers)
            if (int code = call.execute("INSERT OR REPLACE INTO HJMAnswerMediaServer (halvorn, sourceMediaServer, "
                                        "clientId) VALUES (?1, ?2, ?3)",
                                        {halvorn, answer.source, answer.clientId}))
                return code;
        return 0;
    });
    if (rc) return failed(error, call.error(), rc);
    call.result.push_back({DbValue(0LL), DbValue(std::string())});
    return 0;
}

// The stores in id order, each with its sub-stores: the sub-stores are read
// beside the stores in the same order, those of stores that are gone passed over.
int allStores(ProcedureCall& call, std::string* error) {
    int status = 0;
    const std::unique_ptr<DbResult> subStores = call.open(
        "SELECT SIDBStoreId, SubStoreId, DDBBackupSubclientId FROM IdxSIDBSubStore "
        "ORDER BY SIDBStoreId, SubStoreId",
        {}, &status);
    if (!subStores) return failed(error, call.error(), status);
    int subStatus = subStores->next();
    DocumentText list;
    list.open("HJMSIDBList");
    const auto each = [&](const DbResult& store) {
        const long long id = store.int64At(0);
        list.open("SIDBStore");
        list.attribute("id", id);
        list.attribute("name", rowText(store, 1));
        list.attribute("flags", store.int64At(2));
        for (; subStatus == 0 && subStores->int64At(0) <= id; subStatus = subStores->next()) {
            if (subStores->int64At(0) != id) continue;
            list.open("SubStore");
            list.attribute("id", subStores->int64At(1));
            list.attribute("backupSubclientId", subStores->int64At(2));
            list.close();
        }
        list.close();
    };
    status = call.eachRow("SELECT SIDBStoreId, SIDBStoreName, Flags FROM IdxSIDBStore ORDER BY SIDBStoreId", {}, each);
    if (status) return failed(error, call.error(), status);
    if (subStatus != 0 && subStatus != 100) return failed(error, subStores->errorText(), subStatus);
    list.close();
    list.answerAs(call.result);
    return 0;
}

ServerProcedureRegistration answers("HJMSetAnswersXML", setAnswers);
ServerProcedureRegistration stores("HJMGetAllHalvornSIDBXML", allStores);

}  // namespace
