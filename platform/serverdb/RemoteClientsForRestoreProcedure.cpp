// Native body of HJMGetRemoteHJClientsForRestore: the clients of registered
// Halvorn ?1 that can be chosen for cross-Halvorn restores. With option ?2 0
// they are those of ?3, the list the remote central server sent (a
// RemoteClients document: one APP_Client row per client), each marked with
// the client here of its GUID; with another option no list was fetched and
// they are the clients already taken over from that Halvorn (origHJId ?1,
// remote-client flag 512). One row back, one text:
//   <App_GetRemoteClientsForRestoreResp halvornId>
//     <remoteClient clientId clientName hostName GUID localClientId/>...
// (clientId the remote side's, 0 for a client taken over; localClientId 0
// when no client here has its GUID). A list that is no document fails (9400).

#include "platform/db/DbIdList.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "HJMGetRemoteHJClientsForRestore";
constexpr int kNotADocument = 9400;
constexpr long long kRemoteClientFlag = 512;

void addClient(pugi::xml_node& answer, long long remoteId, const std::string& name, const std::string& hostName,
               const std::string& guid, long long localId) {
    pugi::xml_node client = answer.append_child("remoteClient");
    client.append_attribute("clientId") = remoteId;
    client.append_attribute("clientName") = name.c_str();
    client.append_attribute("hostName") = hostName.c_str();
    client.append_attribute("GUID") = guid.c_str();
    client.append_attribute("localClientId") = localId;
}

// GUIDs compare as the database's NOCASE does: ASCII letters folded.
std::string foldedGuid(std::string guid) {
    for (char& c : guid)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return guid;
}

// The fetched list's clients, each with the client here of its GUID (the
// lowest id), read for the whole list at once.
int fetchedClients(ProcedureCall& call, const std::string& list, pugi::xml_node& answer, std::string* error) {
    pugi::xml_document document;
    if (!document.load_string(list.c_str()) || !document.document_element()) {
        *error = std::string(kProcedure) + ": the client list is not a document";
        return kNotADocument;
    }
    const pugi::xml_node clients = document.document_element().child("APP_Client");
    std::vector<std::string> guids;
    for (const pugi::xml_node& row : clients.children("row"))
        if (*row.attribute("GUID").value()) guids.emplace_back(row.attribute("GUID").value());
    std::map<std::string, long long> here;
    if (!guids.empty()) {
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT GUID, min(id) FROM APP_Client WHERE GUID COLLATE NOCASE IN (SELECT value "
                                "FROM json_each(?1)) GROUP BY lower(GUID)",
                                {DbValue(dbTextList(guids))}, &rows)) {
            *error = call.error();
            return rc;
        }
        for (const DbRow& row : rows) here[foldedGuid(row[0].asText())] = row[1].asInt64();
    }
    for (const pugi::xml_node& row : clients.children("row")) {
        const std::string guid = row.attribute("GUID").value();
        const auto local = guid.empty() ? here.end() : here.find(foldedGuid(guid));
        addClient(answer, row.attribute("id").as_llong(), row.attribute("name").value(),
                  row.attribute("net_hostname").value(), guid, local == here.end() ? 0 : local->second);
    }
    return 0;
}

// The clients already taken over from the Halvorn.
int takenOverClients(ProcedureCall& call, long long halvornId, pugi::xml_node& answer, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT id, name, net_hostname, GUID FROM APP_Client WHERE origHJId = ?1 AND "
                            "specialClientFlags & ?2 <> 0 ORDER BY id",
                            {DbValue(halvornId), DbValue(kRemoteClientFlag)}, &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows)
        addClient(answer, 0, row[1].asText(), row[2].asText(), row[3].asText(), row[0].asInt64());
    return 0;
}

ServerProcedureRegistration remoteClientsForRestore(kProcedure, [](ProcedureCall& call, std::string* error) {
    if (call.args().size() < 3) {
        *error = std::string(kProcedure) + " takes a Halvorn, an option and a client list";
        return -1;
    }
    const long long halvornId = call.args()[0].asInt64();
    pugi::xml_document document;
    pugi::xml_node answer = document.append_child("App_GetRemoteClientsForRestoreResp");
    answer.append_attribute("halvornId") = halvornId;
    const int status = call.args()[1].asInt64() == 0 ? fetchedClients(call, call.args()[2].asText(), answer, error)
                                                     : takenOverClients(call, halvornId, answer, error);
    if (status != 0) return status;
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
});

}  // namespace
