// Native bodies of the console's report documents. AppGetEntityExtendedProp
// takes an App::ExtendedSummaryReq (and two unused texts) and answers one row
// of the header and data texts kept for the entity it names
// (APP_EntityExtendedSummary; both null for an entity without one).
// DbXMLVSASubclientSummary takes an EVGui::SubclientSummaryPageReq and
// answers the EVGui::SubclientSummaryPageResp of its virtual-server
// subclient; DbXMLRepDedupStoreHistory takes an EVGui::DedupStoreHistoryReq
// and answers the store's EVGui::DedupStoreHistoryResp, its samples of
// IdxSIDBStoreHistory oldest first. A request that names no such entity
// fails with a text that says so.

#include "catalogue/AppType.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace E = KzEntities::GenericEntityFields;
namespace Sub = KzEntities::SubClientEntityFields;

constexpr int kNotADocument = 9400;
constexpr int kNoSuchEntity = 1;

int failed(std::string* error, const std::string& text, int code) {
    *error = text;
    return code;
}

template <class Request>
bool decoded(ProcedureCall& call, size_t inputs, Request& request) {
    return call.args().size() == inputs && request.unserialize(call.args()[0].asText()) == 0;
}

// The entity's id in the field of its kind; 0 for a kind without one here.
long long entityIdOf(const KzEntities::GenericEntity& entity) {
    static const struct {
        long long type;
        const FkField& field;
    } kIdFields[] = {{3, E::clientId},       {7, E::subclientId},      {9, E::libraryId},
                     {11, E::mediaAgentId},  {17, E::storagePolicyId}, {18, E::storagePolicyCopyId},
                     {28, E::clientGroupId}, {52, E::mountPathId},     {115, E::storeId}};
    const long long type = entity.getint64(E::entityType);
    for (const auto& kind : kIdFields)
        if (kind.type == type) return entity.getint64(kind.field);
    return 0;
}

int extendedSummary(ProcedureCall& call, std::string* error) {
    App::ExtendedSummaryReq request;
    if (!decoded(call, 3, request))
        return failed(error, "AppGetEntityExtendedProp takes an ExtendedSummaryReq and two texts", kNotADocument);
    const auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(false, App::ExtendedSummaryReqFields::entity);
    std::vector<DbRow> rows;
    if (entity)
        if (int rc = call.query("SELECT header, data FROM APP_EntityExtendedSummary WHERE entityType = ?1 AND "
                                "entityId = ?2",
                                {entity->getint64(E::entityType), entityIdOf(*entity)}, &rows))
            return failed(error, call.error(), rc);
    call.result.push_back(rows.empty() ? DbRow{DbValue(), DbValue()} : rows[0]);
    return 0;
}

int vsaSubclientSummary(ProcedureCall& call, std::string* error) {
    EVGui::SubclientSummaryPageReq request;
    if (!decoded(call, 1, request))
        return failed(error, "DbXMLVSASubclientSummary takes one SubclientSummaryPageReq", kNotADocument);
    const auto* asked =
        request.getObjectAccessor<KzEntities::SubClientEntity>(false, EVGui::SubclientSummaryPageReqFields::subclient);
    const long long subclientId = asked ? asked->getint64(Sub::subclientId) : 0;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT a.id, a.subclientName, a.clientId, a.appTypeId, a.instance, a.backupSet, c.name, "
                            "ifnull(i.name, ''), ifnull(b.name, '') FROM APP_Application a "
                            "JOIN APP_Client c ON c.id = a.clientId "
                            "LEFT JOIN APP_InstanceName i ON i.id = a.instance "
                            "LEFT JOIN APP_BackupSetName b ON b.id = a.backupSet "
                            "WHERE a.id = ?1 AND a.appTypeId = ?2",
                            {subclientId, static_cast<long long>(AppType::VirtualServer)}, &rows))
        return failed(error, call.error(), rc);
    if (rows.empty())
        return failed(error, "Subclient [" + std::to_string(subclientId) + "] is not a virtual-server subclient",
                      kNoSuchEntity);
    const DbRow& row = rows[0];
    KzEntities::SubClientEntity subclient;
    subclient.setint64(Sub::subclientId, row[0].asInt64());
    subclient.setstring(Sub::subclientName, row[1].asText());
    subclient.setint64(Sub::clientId, row[2].asInt64());
    subclient.setint64(Sub::appTypeId, row[3].asInt64());
    subclient.setint64(Sub::instanceId, row[4].asInt64());
    subclient.setint64(Sub::backupSetId, row[5].asInt64());
    EVGui::SubclientSummaryPageResp response;
    response.setObjectAccessor(EVGui::SubclientSummaryPageRespFields::subclient, subclient);
    response.setstring(EVGui::SubclientSummaryPageRespFields::clientName, row[6].asText());
    response.setstring(EVGui::SubclientSummaryPageRespFields::instanceName, row[7].asText());
    response.setstring(EVGui::SubclientSummaryPageRespFields::backupSetName, row[8].asText());
    return call.answerXml(response, "DbXMLVSASubclientSummary", error);
}

int dedupStoreHistory(ProcedureCall& call, std::string* error) {
    EVGui::DedupStoreHistoryReq request;
    if (!decoded(call, 1, request))
        return failed(error, "DbXMLRepDedupStoreHistory takes one DedupStoreHistoryReq", kNotADocument);
    const long long storeId = request.getint64(EVGui::DedupStoreHistoryReqFields::storeId);
    std::vector<DbRow> stores, samples;
    if (int rc = call.query("SELECT SIDBStoreName FROM IdxSIDBStore WHERE SIDBStoreId = ?1", {storeId}, &stores))
        return failed(error, call.error(), rc);
    if (stores.empty())
        return failed(error, "Deduplication store [" + std::to_string(storeId) + "] does not exist", kNoSuchEntity);
    if (int rc = call.query("SELECT sampleTime, primaryEntries, secondaryEntries, dataSize FROM IdxSIDBStoreHistory "
                            "WHERE SIDBStoreId = ?1 ORDER BY sampleTime, id",
                            {storeId}, &samples))
        return failed(error, call.error(), rc);
    namespace H = EVGui::DedupStoreHistoryRecordFields;
    std::vector<EVGui::DedupStoreHistoryRecord> history(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        history[i].setint64(H::sampleTime, samples[i][0].asInt64());
        history[i].setint64(H::primaryEntries, samples[i][1].asInt64());
        history[i].setint64(H::secondaryEntries, samples[i][2].asInt64());
        history[i].setint64(H::dataSize, samples[i][3].asInt64());
    }
    EVGui::DedupStoreHistoryResp response;
    response.setint64(EVGui::DedupStoreHistoryRespFields::storeId, storeId);
    response.setstring(EVGui::DedupStoreHistoryRespFields::storeName, stores[0][0].asText());
    response.setlistobject(EVGui::DedupStoreHistoryRespFields::history, history);
    return call.answerXml(response, "DbXMLRepDedupStoreHistory", error);
}

ServerProcedureRegistration extendedSummaryBody("AppGetEntityExtendedProp", extendedSummary);
ServerProcedureRegistration vsaSummaryBody("DbXMLVSASubclientSummary", vsaSubclientSummary);
ServerProcedureRegistration storeHistoryBody("DbXMLRepDedupStoreHistory", dedupStoreHistory);

}  // namespace
