// Bodies of the periodic trigger job's procedures over the laptop clients'
// change rows and synchronisation state (schema/laptop_sync.sql). Each runs
// whole or not at all; ?1 is the job's cut-off (seconds since 1970).

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

// A change row of a client that is offline.
const char kOfflineClient[] =
    "EXISTS (SELECT 1 FROM APP_HJSLaptopClient l WHERE l.clientId = APP_HJSTriggerRow.clientId AND l.offline <> 0)";

const char kFailedBeforeCutOff[] = "syncState = 2 AND syncTime < ?1";

int failed(ProcedureCall& call, int status, std::string* error) {
    *error = call.error();
    return status;
}

// The rows recorded before the cut-off, but those of offline clients, become
// work items in the order recorded (by time, then row); one row o_errorCode, o_errorCodeStr.
ServerProcedureRegistration toWorkQueue("AppHJSTriggerToWorkQueue", [](ProcedureCall& call, std::string* error) {
    const std::vector<DbValue> cutOff = {call.args().at(0)};
    const std::string moved = "changeTime < ?1 AND NOT " + std::string(kOfflineClient);
    const int status = call.allOrNothing([&] {
        if (int rc = call.execute("INSERT INTO APP_WorkQueue (token, clientId, secondId, details, flags, queued) "
                                  "SELECT token, clientId, secondId, details, 0, ?1 FROM APP_HJSTriggerRow WHERE " +
                                      moved + " ORDER BY changeTime, id",
                                  cutOff))
            return rc;
        return call.execute("DELETE FROM APP_HJSTriggerRow WHERE " + moved, cutOff);
    });
    if (status) return failed(call, status, error);
    call.result = {{DbValue(0LL), DbValue(std::string())}};
    return 0;
});

// Laptop clients whose synchronisation failed before the cut-off are asked
// for a full reload (state 1 since the cut-off); one row o_reloadedClients,
// o_reloadXml (<HJSReloadClients><client clientId clientName/>...).
ServerProcedureRegistration failedSync("APPHJSClientFailedSyncCheck", [](ProcedureCall& call, std::string* error) {
    const std::vector<DbValue> cutOff = {call.args().at(0)};
    std::vector<DbRow> clients;
    const int status = call.allOrNothing([&] {
        if (int rc = call.query("SELECT l.clientId, COALESCE(c.name, '') FROM APP_HJSLaptopClient l LEFT JOIN "
                                "APP_Client c ON c.id = l.clientId WHERE l." +
                                    std::string(kFailedBeforeCutOff) + " ORDER BY l.clientId",
                                cutOff, &clients))
            return rc;
        return call.execute(
            "UPDATE APP_HJSLaptopClient SET syncState = 1, syncTime = ?1 WHERE " + std::string(kFailedBeforeCutOff),
            cutOff);
    });
    if (status) return failed(call, status, error);
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("HJSReloadClients");
    for (const DbRow& client : clients) {
        pugi::xml_node entry = list.append_child("client");
        entry.append_attribute("clientId") = client[0].asInt64();
        entry.append_attribute("clientName") = client[1].asText().c_str();
    }
    call.result = {{DbValue(static_cast<long long>(clients.size())),
                    DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))}};
    return 0;
});

// The rows of offline clients recorded before the cut-off that ask for the
// same work item (client, token, second id) are merged into the newest of
// them; ?2 is not read. One row o_rowConsolidated (the rows merged away),
// o_errorCode, o_errorCodeStr.
ServerProcedureRegistration consolidation("AppHJSTriggerOfflineClientRowConsolidation", [](ProcedureCall& call,
                                                                                           std::string* error) {
    std::vector<DbRow> merged;
    const int status = call.allOrNothing([&] {
        if (int rc = call.execute(
                "DELETE FROM APP_HJSTriggerRow WHERE changeTime < ?1 AND " + std::string(kOfflineClient) +
                    " AND EXISTS (SELECT 1 FROM APP_HJSTriggerRow n WHERE n.clientId = APP_HJSTriggerRow.clientId "
                    "AND n.token = APP_HJSTriggerRow.token AND n.secondId = APP_HJSTriggerRow.secondId AND "
                    "n.changeTime < ?1 AND n.id > APP_HJSTriggerRow.id)",
                {call.args().at(0)}))
            return rc;
        return call.query("SELECT changes()", {}, &merged);
    });
    if (status) return failed(call, status, error);
    call.result = {{merged.at(0).at(0), DbValue(0LL), DbValue(std::string())}};
    return 0;
});

}  // namespace
