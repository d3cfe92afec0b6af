// The subclients a user may see with their data and log storage policies:
// one EVGui_GetSubclientAndStoragePolicyListResp document whose entries are
// EVGui::SubclientArchiveGroupAssociation, the form the set request takes,
// two a subclient (copy kinds "data" and "log"), in subclient order. Deleted
// subclients are left out.
//   GetSubclientArchiveGroupAssocList            ?1 the user
//   GetSubclientArchiveGroupAssocListForClients  ?1 the user, ?2 the request
//       (EVGui::GetSubclientAndStoragePolicyListReq): the subclients of its
//       clients, each named by id or, with id 0, by name

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;

const char* const kSubclients =
    "SELECT a.id, a.clientId, a.appTypeId, a.instance, a.backupSet, c.name, ifnull(t.name, ''), ifnull(i.name, ''), "
    "ifnull(b.name, ''), a.subclientName, a.dataArchGrpID, ifnull(d.name, ''), a.logArchGrpID, ifnull(l.name, '') "
    "FROM APP_Application a JOIN APP_Client c ON c.id = a.clientId "
    "LEFT JOIN APP_jOVType t ON t.type = a.appTypeId LEFT JOIN APP_InstanceName i ON i.id = a.instance "
    "LEFT JOIN APP_BackupSetName b ON b.id = a.backupSet LEFT JOIN archGroup d ON d.id = a.dataArchGrpID "
    "LEFT JOIN archGroup l ON l.id = a.logArchGrpID WHERE (a.subclientStatus & 4) = 0";

namespace Field = EVGui::SubclientArchiveGroupAssociationFields;
namespace Response = EVGui::GetSubclientAndStoragePolicyListRespFields;

// One entry of `row`, written in its fields' order.
void addEntry(FkXmlListWriter& entries, const DbResult& row, const char* copyType, int policyColumn) {
    FkXmlListWriter::Item entry = entries.item();
    const FkField* names[] = {&Field::clientName, &Field::appName, &Field::instanceName, &Field::backupsetName,
                              &Field::subclientName};
    for (int i = 0; i < 5; ++i) entry.text(*names[i], rowText(row, 5 + i));
    entry.text(Field::storagePolicyName, rowText(row, policyColumn + 1)).text(Field::copyType, copyType);
    const std::pair<const FkField*, int> ids[] = {{&Field::clientId, 1},
                                                  {&Field::appTypeId, 2},
                                                  {&Field::instanceId, 3},
                                                  {&Field::backupsetId, 4},
                                                  {&Field::subclientId, 0}};
    for (const auto& [field, column] : ids) entry.number(*field, row.int64At(column));
    entry.number(Field::storagePolicyId, row.int64At(policyColumn));
    entry.end();
}

// Adds the rows of `sql` the user sees, two entries each, as they are read.
int addVisible(ProcedureCall& call, EvCallerFacts& facts, const std::string& sql, const std::vector<DbValue>& params,
               FkXmlListWriter& entries, std::string* error) {
    long failed = 0;
    if (call.eachRow(sql, params, [&](const DbResult& row) {
            if (failed) return;
            EvCapabilitySet held;
            failed = evCapabilitiesOfNode(
                facts, {0, row.int64At(1), row.int64At(2), row.int64At(3), row.int64At(4), row.int64At(0)}, &held,
                error);
            if (failed || !held.visible) return;
            addEntry(entries, row, "data", 10);
            addEntry(entries, row, "log", 12);
        }))
        return *error = call.error(), -1;
    return static_cast<int>(failed);
}

// The document of the entries written, an empty list when there are none.
int answer(ProcedureCall& call, FkXmlListWriter& entries, std::string* error) {
    EVGui::GetSubclientAndStoragePolicyListResp response;
    if (entries.count() == 0)
        response.setlistobject(Response::associations, std::vector<EVGui::SubclientArchiveGroupAssociation>());
    std::string document;
    if (int rc = entries.finish(response, document, true)) {
        *error = "the subclient list could not be written";
        return rc;
    }
    call.result.emplace_back().emplace_back(std::move(document));  // a braced row would copy the text
    return 0;
}

// The ids of the request's clients, a name looked up when the id is 0; a
// name that names no client adds nothing.
int requestedClients(ProcedureCall& call, const std::string& text, std::set<long long>* clients, std::string* error) {
    EVGui::GetSubclientAndStoragePolicyListReq request;
    if (request.unserialize(text) != 0) {
        *error = "XML parsing: the request is not a subclient storage-policy list request";
        return kNotADocument;
    }
    auto* listed = request.getlistobject<KzEntities::ClientEntity>(
        EVGui::GetSubclientAndStoragePolicyListReqFields::clients, false);
    if (!listed) return 0;
    for (const KzEntities::ClientEntity& client : *listed) {
        if (long long id = client.getint64(KzEntities::ClientEntityFields::clientId)) {
            clients->insert(id);
            continue;
        }
        std::vector<DbRow> rows;
        if (call.query("SELECT id FROM APP_Client WHERE name = ?1",
                       {DbValue(client.getstring(KzEntities::ClientEntityFields::clientName))}, &rows)) {
            *error = call.error();
            return -1;
        }
        for (const DbRow& row : rows) clients->insert(row[0].asInt64());
    }
    return 0;
}

// ?1 the user.
ServerProcedureRegistration allSubclients("GetSubclientArchiveGroupAssocList", [](ProcedureCall& call,
                                                                                  std::string* error) {
    EvCallerFacts facts(nullptr, call.args().at(0).asInt64());
    FkXmlListWriter entries(Response::associations);
    if (int rc = addVisible(call, facts, std::string(kSubclients) + " ORDER BY a.id", {}, entries, error)) return rc;
    return answer(call, entries, error);
});

// ?1 the user, ?2 the request.
ServerProcedureRegistration clientSubclients("GetSubclientArchiveGroupAssocListForClients", [](ProcedureCall& call,
                                                                                               std::string* error) {
    EvCallerFacts facts(nullptr, call.args().at(0).asInt64());
    std::set<long long> clients;
    if (int rc = requestedClients(call, call.args().at(1).asText(), &clients, error)) return rc;
    FkXmlListWriter entries(Response::associations);
    for (long long client : clients) {
        if (int rc = addVisible(call, facts, std::string(kSubclients) + " AND a.clientId = ?1 ORDER BY a.id",
                                {DbValue(client)}, entries, error))
            return rc;
    }
    return answer(call, entries, error);
});

}  // namespace
