#include "security/CompanyCleanupStage.h"

#include "Db/Proc/AppGetDeletedCompanyEntities.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "Db/Tbl/App_CompanyEntities.h"
#include "Db/Tbl/App_Plan.h"
#include "Db/Tbl/TM_Task.h"
#include "Db/Tbl/archGroup.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/XMLHandler.h"
#include "security/CompanyCleanup.h"

#include <algorithm>
#include <map>
#include <utility>

namespace CompanyCleanup {

namespace {

constexpr int kCompanyEntityType = 61;
constexpr char kScheduledForDeletion[] = ": scheduled for deletion";

struct AuditForm {
    Audit audit;
    unsigned long operation;
    unsigned long message;
};

constexpr AuditForm kAudits[] = {
    {Audit::CompanyDeleted, Msg::CompanyDeletedOperation, Msg::CompanyDeleted},
    {Audit::Plans, Msg::DeletedCompanyPlansOperation, Msg::DeletedCompanyPlans},
    {Audit::ClientGroups, Msg::DeletedCompanyClientGroupsOperation, Msg::DeletedCompanyClientGroups},
    {Audit::Brankels, Msg::DeletedCompanyBrankelsOperation, Msg::DeletedCompanyBrankels},
    {Audit::NonDataBearing, Msg::DeletedCompanyUsersOperation, Msg::DeletedCompanyUsers},
    {Audit::Clients, Msg::DeletedCompanyClientsOperation, Msg::DeletedCompanyClients},
    {Audit::SchedulePolicies, Msg::DeletedCompanySchedulePoliciesOperation, Msg::DeletedCompanySchedulePolicies},
    {Audit::StoragePolicies, Msg::DeletedCompanyStoragePoliciesOperation, Msg::DeletedCompanyStoragePolicies},
    {Audit::StoragePools, Msg::DeletedCompanyStoragePoolsOperation, Msg::DeletedCompanyStoragePools},
};

// The names of `ids` in their order, from the table `T` by the record's
// `id` and `name` members.
template <class T, class Record, size_t N>
Names namesOf(const std::vector<int>& ids, const char* idColumn, int Record::*id, char (Record::*name)[N]) {
    std::map<int, std::string> found;
    if (!readByIds<T>(ids, idColumn, [&](const Record& row) { found[row.*id] = displayName(row.*name); }))
        return std::nullopt;
    std::vector<std::string> names;
    for (int each : ids) names.push_back(found.count(each) ? found[each] : std::string());
    return names;
}

}  // namespace

std::string displayName(const std::string& stored) {
    const size_t at = stored.find(kScheduledForDeletion);
    return at == std::string::npos || at == 0 ? stored : stored.substr(0, at);
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        if (!name.empty()) text += (text.empty() ? "" : ", ") + name;
    return text;
}

void logListingError(const std::string& what, int companyId, const std::string& error) {
    EvDebug::Error("CompanyCleanup", "Error while listing %s for company [%d]. %s", what.c_str(), companyId,
                   error.c_str());
}

void logNamesError(const char* tag, int companyId) {
    EvDebug::Error(tag, "The names of the entities to delete for company [%d] could not be read.", companyId);
}

bool companyEntities(int companyId, EntityType type, int selection, std::vector<int>& ids) {
    AppGetDeletedCompanyEntities list(nullptr);
    list.setValues(companyId, static_cast<int>(type), selection);
    return listIds(list, &AppGetDeletedCompanyEntities_t::r_entityId, ids,
                   "entities of type [" + std::to_string(static_cast<int>(type)) + "]", companyId);
}

Names clientNames(const std::vector<int>& ids) {
    return namesOf<APP_Client>(ids, "id", &APP_Client_t::id, &APP_Client_t::displayName);
}

Names clientGroupNames(const std::vector<int>& ids) {
    return namesOf<APP_ClientGroup>(ids, "id", &APP_ClientGroup_t::id, &APP_ClientGroup_t::name);
}

Names taskNames(const std::vector<int>& ids) {
    return namesOf<TM_Task>(ids, "taskId", &TM_Task_t::taskId, &TM_Task_t::taskName);
}

Names planNames(const std::vector<int>& ids) {
    return namesOf<App_Plan>(ids, "id", &App_Plan_t::id, &App_Plan_t::name);
}

Names archiveGroupNames(const std::vector<int>& ids) {
    return namesOf<ArchGroup>(ids, "id", &ArchGroup_t::id, &ArchGroup_t::name);
}

void writeAudit(Audit audit, int userId, const std::vector<std::string>& texts, int companyId) {
    for (const AuditForm& form : kAudits) {
        if (form.audit != audit) continue;
        EvGuiAudit record(nullptr);
        record.setGUIAuditOperation(static_cast<int>(form.operation), userId);
        if (companyId != 0) record.SetEntityParam(kCompanyEntityType, companyId);
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(form.message), true);
        for (const std::string& text : texts) container << text.c_str();
        record.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
        record.guiAudit(0);
    }
}

void setRequestHeader(FkMessageBase& request, int userId, bool withLocale) {
    KzEntities::ProcessingInstructionInfo header;
    header.getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, userId);
    if (withLocale)
        header.getObjectAccessor<KzEntities::LocaleEntity>(true, KzEntities::ProcessingInstructionInfoFields::locale)
            ->setint64(KzEntities::LocaleEntityFields::locale, 0);
    request.setObjectAccessor(header, 0, 0);
}

SubRequest sendRequest(int userId, const FkMessageBase& request) {
    SubRequest sent;
    if (request.serialize(sent.reply, true) != 0) {
        sent.written = false;
        sent.result = 1;
        sent.errorText = "The request could not be written.";
        return sent;
    }
    sent.result = XMLHandler::handleXMLReq(userId, request.getTagID(), sent.reply, sent.errorText, "", 0);
    return sent;
}

void judgeAppResponse(SubRequest& sent) {
    if (sent.result != 0) return;
    App::GenericResp reply;
    if (reply.unserialize(sent.reply) != 0) {
        sent.code = 1;
        sent.errorText = "The reply could not be read.";
        return;
    }
    sent.code = genericResponseCode(reply, &sent.errorText);
    sent.succeeded = sent.code < 1;
}

int runPerEntityStage(const PerEntityStage& stage, int companyId, int userId, const std::string& companyName) {
    std::vector<int> ids;
    if (!(stage.list ? stage.list(companyId, ids) : companyEntities(companyId, stage.listed, 0, ids))) return 1;
    if (ids.empty()) {
        if (stage.nothingLine) EvDebug::DebugLvl(stage.tag, 1, stage.nothingLine, companyId);
        return 0;
    }
    if (stage.startLine) EvDebug::DebugLvl(stage.tag, 2, stage.startLine, companyId);
    std::vector<std::string> names(ids.size());
    if (stage.names) {
        Names read = stage.names(ids);
        if (!read) {
            logNamesError(stage.tag, companyId);
            return static_cast<int>(std::count_if(ids.begin(), ids.end(),
                                                  [&](int id) { return !(stage.passedOver && stage.passedOver(id)); }));
        }
        names = std::move(*read);
    }
    int failures = 0;
    std::vector<std::string> deleted;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (stage.remove({ids[i], names[i]}))
            deleted.push_back(names[i]);
        else
            ++failures;
    }
    if (failures == 0 && stage.successLine)
        EvDebug::DebugLvl(stage.tag, stage.successLevel, stage.successLine, companyId);
    const std::string text = joinNames(deleted);
    if (stage.audited && !text.empty()) writeAudit(stage.audit, userId, {text, companyName});
    return failures;
}

int runBatchedStage(const BatchedStage& stage, int companyId) {
    std::vector<int> ids;
    if (!companyEntities(companyId, stage.listed, stage.selection, ids)) return 1;
    if (!ids.empty()) return stage.send(ids) ? 0 : 1;
    if (stage.nothingLine) EvDebug::DebugLvl(stage.tag, 1, stage.nothingLine, companyId);
    return 0;
}

}  // namespace CompanyCleanup

void DeleteAppCompanyEntity(int entityType, int entityId, int companyId) {
    App_CompanyEntities rows(nullptr);
    rows.setWhere("entityType = %d AND entityId = %d AND companyId = %d", entityType, entityId, companyId);
    if (const int status = rows.rowDelete(); status != 0 && status != 100)
        EvDebug::Error("DeleteAppCompanyEntity",
                       "Error while deleting row from App_CompanyEntities table. entityType = %d AND entityId = %d AND "
                       "companyId = %d",
                       entityType, entityId, companyId);
}
