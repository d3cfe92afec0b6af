// Native bodies of the HJP procedures over APP_HJP, APP_HJPClient and
// APP_HJPAppType (schema/hjps.sql). AppHJPoperations adds, deletes, updates
// or clones one HJP for a user who may manage the Halvorn and answers a
// KZGui_GenericResp; the three reads answer their response documents (the
// list of HJPs, the agent types open to HJPs, one HJP's definition) or, for
// an HJP that does not exist, a generic response.

#include "catalogue/HjpOperation.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvRights.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Request = EVGui::AppHJPoperationsReqFields;
namespace Definition = EVGui::AppHJPGetHJPdefinionRespFields;
namespace Client = KzEntities::ClientEntityFields;
namespace AppType = EVGui::AppTypesFields;

constexpr int kNotDecoded = 9400;
constexpr long kRefused = 1, kNotFound = 2;
constexpr int kFirstList = 1, kSecondList = 2;

int answerGeneric(ProcedureCall& call, long code, const std::string& text) {
    call.result.push_back({DbValue(encodeGenericResponse(KZGui::GenericResp(), code, text))});
    return 0;
}

// An outcome of a step: 0 done, else the generic answer's code and text, or
// a database failure (`status`).
struct Outcome {
    int status = 0;
    long code = 0;
    std::string text;

    // The operation ends here: a failure or a refusal.
    bool stops() const { return status != 0 || code != 0; }
};

Outcome refused(long code, std::string text) { return {0, code, std::move(text)}; }

Outcome failed(ProcedureCall& call, int status) { return {status, 0, call.error()}; }

// The id of the HJP named by `id` (when not 0) or `name`; 0 when none.
int findHjp(ProcedureCall& call, long long id, const std::string& name, long long* found) {
    std::vector<DbRow> rows;
    int status = id != 0 ? call.query("SELECT id FROM APP_HJP WHERE id = ?1", {id}, &rows)
                         : call.query("SELECT id FROM APP_HJP WHERE name = ?1", {name}, &rows);
    *found = status == 0 && !rows.empty() ? rows.front()[0].asInt64() : 0;
    return status;
}

// The row of a list item, by `byId` when the item has an id, else by
// `byName`; a refusal naming `what` when the database has none.
Outcome itemRow(ProcedureCall& call, const char* byId, const char* byName, long long id, const std::string& name,
                const char* what, DbRow* row) {
    std::vector<DbRow> rows;
    if (int status = id != 0 ? call.query(byId, {id}, &rows) : call.query(byName, {name}, &rows))
        return failed(call, status);
    if (rows.empty())
        return refused(kNotFound,
                       std::string("No ") + what + " [" + (id != 0 ? std::to_string(id) : name) + "] for the HJP.");
    *row = rows.front();
    return {};
}

Outcome clientOf(ProcedureCall& call, const KzEntities::ClientEntity& item, long long* clientId) {
    DbRow row;
    Outcome found =
        itemRow(call, "SELECT id FROM APP_Client WHERE id = ?1", "SELECT id FROM APP_Client WHERE name = ?1",
                item.getint64(Client::clientId), item.getstring(Client::clientName), "client", &row);
    if (!found.stops()) *clientId = row[0].asInt64();
    return found;
}

Outcome appTypeOf(ProcedureCall& call, const EVGui::AppTypes& item, long long* typeId, std::string* typeName) {
    DbRow row;
    Outcome found = itemRow(call, "SELECT type, name FROM APP_jOVType WHERE type = ?1",
                            "SELECT type, name FROM APP_jOVType WHERE name = ?1", item.getint64(AppType::appTypeId),
                            item.getstring(AppType::appTypeName), "application type", &row);
    if (!found.stops()) {
        *typeId = row[0].asInt64();
        *typeName = row[1].asText();
    }
    return found;
}

// The four lists of the request replace those of HJP `hjpId`.
Outcome writeLists(ProcedureCall& call, EVGui::AppHJPoperationsReq& request, long long hjpId) {
    for (const char* statement :
         {"DELETE FROM APP_HJPClient WHERE hjpId = ?1", "DELETE FROM APP_HJPAppType WHERE hjpId = ?1"})
        if (int status = call.execute(statement, {hjpId})) return failed(call, status);
    const std::pair<int, const FkField*> clientLists[] = {{kFirstList, &Request::firstClients},
                                                          {kSecondList, &Request::secondClients}};
    for (const auto& [kind, field] : clientLists) {
        auto* items = request.getlistobject<KzEntities::ClientEntity>(*field, false);
        long long position = 0;
        for (const KzEntities::ClientEntity& item : items ? *items : std::vector<KzEntities::ClientEntity>()) {
            long long clientId = 0;
            Outcome found = clientOf(call, item, &clientId);
            if (found.stops()) return found;
            if (int status = call.execute("INSERT OR IGNORE INTO APP_HJPClient (hjpId, listKind, clientId, position)"
                                          " VALUES (?1, ?2, ?3, ?4)",
                                          {hjpId, kind, clientId, ++position}))
                return failed(call, status);
        }
    }
    const std::pair<int, const FkField*> typeLists[] = {{kFirstList, &Request::firstAppTypes},
                                                        {kSecondList, &Request::secondAppTypes}};
    for (const auto& [kind, field] : typeLists) {
        auto* items = request.getlistobject<EVGui::AppTypes>(*field, false);
        long long position = 0;
        for (const EVGui::AppTypes& item : items ? *items : std::vector<EVGui::AppTypes>()) {
            long long typeId = 0;
            std::string typeName;
            Outcome found = appTypeOf(call, item, &typeId, &typeName);
            if (found.stops()) return found;
            if (int status =
                    call.execute("INSERT OR IGNORE INTO APP_HJPAppType (hjpId, listKind, appTypeId, appTypeName,"
                                 " position) VALUES (?1, ?2, ?3, ?4, ?5)",
                                 {hjpId, kind, typeId, typeName, ++position}))
                return failed(call, status);
        }
    }
    return {};
}

// A new HJP row named `name`: its id, or a refusal when the name is taken.
Outcome addHjp(ProcedureCall& call, const std::string& name, long long* hjpId) {
    long long existing = 0;
    if (int status = findHjp(call, 0, name, &existing)) return failed(call, status);
    if (existing != 0) return refused(kRefused, "An HJP named [" + name + "] already exists.");
    std::vector<DbRow> rows;
    if (int status = call.query("INSERT INTO APP_HJP (name, created, modified) VALUES (?1, CAST(strftime('%s', 'now')"
                                " AS INTEGER), CAST(strftime('%s', 'now') AS INTEGER)) RETURNING id",
                                {name}, &rows))
        return failed(call, status);
    *hjpId = rows.front()[0].asInt64();
    return {};
}

Outcome existingHjp(ProcedureCall& call, long long id, const std::string& name, long long* hjpId) {
    if (int status = findHjp(call, id, name, hjpId)) return failed(call, status);
    if (*hjpId == 0) return refused(kNotFound, "No HJP [" + name + "].");
    return {};
}

Outcome operate(ProcedureCall& call, EVGui::AppHJPoperationsReq& request) {
    const auto* hjp = request.getObjectAccessor<KzEntities::ClientEntity>(false, Request::hjp);
    const std::string name = hjp ? hjp->getstring(Client::clientName) : "";
    const long long id = hjp ? hjp->getint64(Client::clientId) : 0;
    if (name.empty()) return refused(kRefused, "The request names no HJP.");
    long long hjpId = 0;
    switch (request.getint64(Request::operation)) {
    case HjpOperation::Add: {
        Outcome added = addHjp(call, name, &hjpId);
        return added.stops() ? added : writeLists(call, request, hjpId);
    }
    case HjpOperation::Delete: {
        Outcome found = existingHjp(call, id, name, &hjpId);
        if (found.stops()) return found;
        for (const char* statement :
             {"DELETE FROM APP_HJPClient WHERE hjpId = ?1", "DELETE FROM APP_HJPAppType WHERE hjpId = ?1",
              "DELETE FROM APP_HJP WHERE id = ?1"})
            if (int status = call.execute(statement, {hjpId})) return failed(call, status);
        return {};
    }
    case HjpOperation::Update: {
        Outcome found = existingHjp(call, id, name, &hjpId);
        if (found.stops()) return found;
        long long named = 0;
        if (int status = findHjp(call, 0, name, &named)) return failed(call, status);
        if (named != 0 && named != hjpId) return refused(kRefused, "An HJP named [" + name + "] already exists.");
        if (int status = call.execute("UPDATE APP_HJP SET name = ?2, modified = CAST(strftime('%s', 'now') AS "
                                      "INTEGER) WHERE id = ?1",
                                      {hjpId, name}))
            return failed(call, status);
        return writeLists(call, request, hjpId);
    }
    case HjpOperation::Clone: {
        Outcome found = existingHjp(call, id, name, &hjpId);
        if (found.stops()) return found;
        const auto* clone = request.getObjectAccessor<KzEntities::ClientEntity>(false, Request::clone);
        const std::string cloneName = clone ? clone->getstring(Client::clientName) : "";
        if (cloneName.empty()) return refused(kRefused, "The request names no clone.");
        long long cloneId = 0;
        Outcome added = addHjp(call, cloneName, &cloneId);
        if (added.stops()) return added;
        for (const char* statement :
             {"INSERT INTO APP_HJPClient (hjpId, listKind, clientId, position) SELECT ?2, listKind, clientId, position"
              " FROM APP_HJPClient WHERE hjpId = ?1",
              "INSERT INTO APP_HJPAppType (hjpId, listKind, appTypeId, appTypeName, position) SELECT ?2, listKind,"
              " appTypeId, appTypeName, position FROM APP_HJPAppType WHERE hjpId = ?1"})
            if (int status = call.execute(statement, {hjpId, cloneId})) return failed(call, status);
        return {};
    }
    default: return refused(kRefused, "Unknown HJP operation.");
    }
}

int hjpOperations(ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    EVGui::AppHJPoperationsReq request;
    if (args.size() < 3 || request.unserialize(args[2].asText()) != 0) {
        *error = "AppHJPoperations: the request is no EVGui_AppHJPoperationsReq";
        return kNotDecoded;
    }
    EvSecurityMgr security(0);
    if (!security.canManageRarazize(static_cast<unsigned long>(args[0].asInt64()), EvEntityPath::kLocalHalvornId))
        return answerGeneric(call, kRefused, security.getResponseString());
    Outcome outcome;
    const int status = call.allOrNothing([&] {
        outcome = operate(call, request);
        // A refusal leaves the rows as they were too.
        return outcome.status != 0 ? outcome.status : outcome.code != 0 ? -1 : 0;
    });
    if (outcome.status != 0) return *error = outcome.text, outcome.status;
    if (outcome.code != 0) return answerGeneric(call, outcome.code, outcome.text);
    if (status != 0) return *error = call.error(), status;
    return answerGeneric(call, 0, "");
}

// Appends one ClientEntity per row (id, name) to `list`.
void appendClients(const std::vector<DbRow>& rows, std::vector<KzEntities::ClientEntity>& list) {
    for (const DbRow& row : rows) {
        KzEntities::ClientEntity item;
        item.setint64(Client::clientId, row[0].asInt64());
        item.setstring(Client::clientName, row[1].asText());
        list.push_back(std::move(item));
    }
}

void appendAppTypes(const std::vector<DbRow>& rows, std::vector<EVGui::AppTypes>& list) {
    for (const DbRow& row : rows) {
        EVGui::AppTypes item;
        item.setint64(AppType::appTypeId, row[0].asInt64());
        item.setstring(AppType::appTypeName, row[1].asText());
        list.push_back(std::move(item));
    }
}

int hjpList(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT id, name FROM APP_HJP ORDER BY id", {}, &rows))
        return *error = call.error(), status;
    EVGui::AppHJPListResp response;
    appendClients(rows, *response.getlistobject<KzEntities::ClientEntity>(EVGui::AppHJPListRespFields::hjps, true));
    return call.answerXml(response, "AppHJPListReq", error);
}

int hjpAppTypes(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT type, name FROM APP_jOVType WHERE hjpType != 0 ORDER BY type", {}, &rows))
        return *error = call.error(), status;
    EVGui::AppHJPgetAvailAppTypesResp response;
    appendAppTypes(rows,
                   *response.getlistobject<EVGui::AppTypes>(EVGui::AppHJPgetAvailAppTypesRespFields::appTypes, true));
    return call.answerXml(response, "AppHJPavailAppTypesReq", error);
}

int hjpDefinition(ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    if (args.size() < 3) {
        *error = "AppHJPdefinitionReq takes a user id, an HJP id and an HJP name";
        return -1;
    }
    long long hjpId = 0;
    if (int status = findHjp(call, args[1].asInt64(), args[2].asText(), &hjpId)) return *error = call.error(), status;
    if (hjpId == 0) return answerGeneric(call, kNotFound, "No HJP [" + args[2].asText() + "].");
    std::vector<DbRow> hjp, clients, types;
    if (int status = call.query("SELECT id, name FROM APP_HJP WHERE id = ?1", {hjpId}, &hjp))
        return *error = call.error(), status;
    if (int status = call.query("SELECT h.listKind, h.clientId, ifnull(c.name, '') FROM APP_HJPClient h LEFT JOIN"
                                " APP_Client c ON c.id = h.clientId WHERE h.hjpId = ?1 ORDER BY h.listKind, h.position",
                                {hjpId}, &clients))
        return *error = call.error(), status;
    if (int status = call.query("SELECT listKind, appTypeId, appTypeName FROM APP_HJPAppType WHERE hjpId = ?1 ORDER BY"
                                " listKind, position",
                                {hjpId}, &types))
        return *error = call.error(), status;
    EVGui::AppHJPGetHJPdefinionResp response;
    std::vector<KzEntities::ClientEntity> identity;
    appendClients(hjp, identity);
    response.setObjectAccessor(Definition::hjp, identity.front());
    const FkField* clientLists[] = {&Definition::firstClients, &Definition::secondClients};
    const FkField* typeLists[] = {&Definition::firstAppTypes, &Definition::secondAppTypes};
    for (int kind : {kFirstList, kSecondList}) {
        std::vector<DbRow> ofKind;
        for (const DbRow& row : clients)
            if (row[0].asInt64() == kind) ofKind.push_back({row[1], row[2]});
        appendClients(ofKind, *response.getlistobject<KzEntities::ClientEntity>(*clientLists[kind - 1], true));
        ofKind.clear();
        for (const DbRow& row : types)
            if (row[0].asInt64() == kind) ofKind.push_back({row[1], row[2]});
        appendAppTypes(ofKind, *response.getlistobject<EVGui::AppTypes>(*typeLists[kind - 1], true));
    }
    return call.answerXml(response, "AppHJPdefinitionReq", error);
}

ServerProcedureRegistration operationsRegistration("AppHJPoperations", hjpOperations);
ServerProcedureRegistration listRegistration("AppHJPListReq", hjpList);
ServerProcedureRegistration appTypesRegistration("AppHJPavailAppTypesReq", hjpAppTypes);
ServerProcedureRegistration definitionRegistration("AppHJPdefinitionReq", hjpDefinition);

}  // namespace
