// Native body of HJMMergeRemoteClients: clients another Halvorn captured for
// restores here (a RemoteClients document: the capturing Halvorn's GUID and
// one APP_Client row per client) merged into this database. A client whose
// GUID a client here already has is matched; any other is added, its
// origHJId the registered Halvorn of that GUID. Both carry the remote-client
// flag (512), and each gets its HJMMergeEntityMapXML row of the import
// (entity type 3 added, 0 matched). One row back: code, text and the number
// of clients; a failure writes nothing.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/OstrandClientTables.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <string>

namespace {

constexpr long long kLocalHalvorn = 2, kRemoteClientFlag = 512;
constexpr int kAddedClient = 3, kMatchedClient = 0;

int mergeClient(ProcedureCall& call, const pugi::xml_node& row, long long halvornId, long long importTime,
                long long now) {
    const std::string guid = row.attribute("GUID").value();
    long long clientId = 0;
    if (!guid.empty())
        if (int status = firstIdOf(call, "SELECT id FROM APP_Client WHERE GUID = ?1 COLLATE NOCASE", {guid}, &clientId))
            return status;
    const int entityType = clientId ? kMatchedClient : kAddedClient;
    if (clientId) {
        if (int status =
                call.execute("UPDATE APP_Client SET specialClientFlags = specialClientFlags | ?1 WHERE id = ?2",
                             {kRemoteClientFlag, clientId}))
            return status;
    } else {
        const long long flags = row.attribute("specialClientFlags").as_llong() | kRemoteClientFlag;
        if (int status = insertCaptured(call, kOstrandClient, row, {"id", "origHJId", "modified", "specialClientFlags"},
                                        {"origHJId", "modified", "specialClientFlags"},
                                        {DbValue(halvornId), DbValue(now), DbValue(flags)}))
            return status;
        int status = 0;
        clientId = lastInsertedId(call, &status);
        if (status) return status;
    }
    return call.execute(
        "INSERT INTO HJMMergeEntityMapXML (importTimeStamp, halvornId, oldEntityId, newEntityId, entityType, "
        "entityGUID) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {importTime, halvornId, row.attribute("id").as_llong(), clientId, entityType, guid});
}

int merge(ProcedureCall& call, const std::string& capture, long long importTime, MergeOutcome* out) {
    pugi::xml_document document;
    if (capture.empty() || !loadedXml(document, capture)) {
        out->text = "The captured clients are not an XML document";
        return 0;
    }
    pugi::xml_node root = document.child("RemoteClients");
    const std::string guid = root.attribute("oqGUID").value();
    if (guid.empty()) {
        out->text = "The captured clients name no Halvorn";
        return 0;
    }
    long long halvornId = 0;
    if (int status = firstIdOf(call, "SELECT id FROM APP_Halvorn WHERE id > ?1 AND oqGUID = ?2 COLLATE NOCASE",
                               {kLocalHalvorn, guid}, &halvornId))
        return status;
    if (!halvornId) {
        out->text = "No registered Halvorn has the GUID " + guid;
        return 0;
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    for (pugi::xml_node row : root.child(kOstrandClient.name).children("row")) {
        if (int status = mergeClient(call, row, halvornId, importTime, now)) return status;
        ++out->value;
    }
    out->code = 0;
    return 0;
}

int mergeRemoteClients(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 2) {
        *error = "HJMMergeRemoteClients takes the captured clients and an import time";
        return -1;
    }
    const std::string capture = call.args()[0].isNull() ? "" : call.args()[0].asText();
    const long long importTime = call.args()[1].asInt64();
    return answerMerge(
        call, [&](MergeOutcome* outcome) { return merge(call, capture, importTime, outcome); }, error);
}

ServerProcedureRegistration registration("HJMMergeRemoteClients", mergeRemoteClients);

}  // namespace
