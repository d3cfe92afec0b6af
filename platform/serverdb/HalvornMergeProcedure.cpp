// Native body of HJMMergeOstrandClient: the client capture of another
// Halvorn's central server (what HJMCaptureOstrandClient writes) merged into
// this database. The Halvorn row (type 1) is found by its GUID or added, the
// client by that Halvorn and its GUID or added (origHJId the Halvorn), the
// Halvorn row's clientId set, the platform rows replaced, and the
// registration property stored: 27 for an online registration (kinds 3 and
// 9), 33 for an offline one (17). A capture of this Halvorn's own central
// server maps to client 2 and writes nothing. One row back: code, text and
// the client's id; a failure writes nothing.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/OstrandClientTables.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr long long kLocalHalvorn = 2, kLocalCentralServer = 2;
constexpr int kOfflineKind = 17, kOnlineProperty = 27, kOfflineProperty = 33, kRegisteredHalvorn = 1;

int merge(ProcedureCall& call, const std::string& capture, int kind, MergeOutcome* out) {
    pugi::xml_document document;
    if (capture.empty()) {
        out->text = "The client capture is empty";
        return 0;
    }
    if (!loadedXml(document, capture)) {
        out->text = "The client capture is not an XML document";
        return 0;
    }
    pugi::xml_node root = document.child("OstrandClientData");
    pugi::xml_node client = root.child(kOstrandClient.name).child("row");
    pugi::xml_node halvorn = root.child(kOstrandHalvorn.name).child("row");
    const std::string guid = halvorn.attribute("oqGUID").value(), clientGuid = client.attribute("GUID").value();
    if (!client || !halvorn || guid.empty()) {
        out->text = "The client capture holds no client or no Halvorn with a GUID";
        return 0;
    }
    long long own = 0;
    if (int status = firstIdOf(call, "SELECT id FROM APP_Halvorn WHERE id = ?1 AND oqGUID = ?2 COLLATE NOCASE",
                               {kLocalHalvorn, guid}, &own))
        return status;
    if (own) {
        out->code = 0;
        out->value = kLocalCentralServer;
        return 0;
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    long long halvornId = 0;
    if (int status = firstIdOf(call, "SELECT id FROM APP_Halvorn WHERE id > ?1 AND oqGUID = ?2 COLLATE NOCASE",
                               {kLocalHalvorn, guid}, &halvornId))
        return status;
    if (!halvornId) {
        if (int status = insertCaptured(call, kOstrandHalvorn, halvorn,
                                        {"id", "clientId", "parentId", "type", "modified", "userPassword"},
                                        {"type", "modified"}, {DbValue(kRegisteredHalvorn), DbValue(now)}))
            return status;
        int status = 0;
        halvornId = lastInsertedId(call, &status);
        if (status) return status;
    }
    long long clientId = 0;
    if (int status = firstIdOf(call, "SELECT id FROM APP_Client WHERE origHJId = ?1 AND GUID = ?2 COLLATE NOCASE",
                               {halvornId, clientGuid}, &clientId))
        return status;
    if (clientId) {
        if (int status = call.execute("UPDATE APP_Client SET name = ?1, net_hostname = ?2, modified = ?3 WHERE id = ?4",
                                      {std::string(client.attribute("name").value()),
                                       std::string(client.attribute("net_hostname").value()), now, clientId}))
            return status;
    } else {
        if (int status = insertCaptured(call, kOstrandClient, client, {"id", "origHJId", "modified"},
                                        {"origHJId", "modified"}, {DbValue(halvornId), DbValue(now)}))
            return status;
        int status = 0;
        clientId = lastInsertedId(call, &status);
        if (status) return status;
    }
    if (int status = call.execute("UPDATE APP_Halvorn SET clientId = ?1 WHERE id = ?2", {clientId, halvornId}))
        return status;
    if (int status = call.execute("DELETE FROM APP_Platform WHERE clientId = ?1", {clientId})) return status;
    for (pugi::xml_node platform : root.child(kOstrandPlatform.name).children("row"))
        if (int status =
                insertCaptured(call, kOstrandPlatform, platform, {"clientId"}, {"clientId"}, {DbValue(clientId)}))
            return status;
    const int property = kind == kOfflineKind ? kOfflineProperty : kOnlineProperty;
    if (int status = call.execute(
            "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal, created, modified) "
            "VALUES (?1, ?2, 2, 1, 0, ?3, ?3) ON CONFLICT (halvornId, propId) DO UPDATE SET dataType = 2, "
            "longVal = 1, longlongVal = 0, modified = ?3",
            {halvornId, property, now}))
        return status;
    out->code = 0;
    out->value = clientId;
    return 0;
}

int mergeOstrandClient(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 2) {
        *error = "HJMMergeOstrandClient takes a capture and a registration kind";
        return -1;
    }
    const std::string capture = call.args()[0].isNull() ? "" : call.args()[0].asText();
    const int kind = static_cast<int>(call.args()[1].asInt64());
    return answerMerge(
        call, [&](MergeOutcome* outcome) { return merge(call, capture, kind, outcome); }, error);
}

ServerProcedureRegistration registration("HJMMergeOstrandClient", mergeOstrandClient);

}  // namespace
