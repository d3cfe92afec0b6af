// A deleted company's client groups (its own group is left for the final
// deletion), its folder and the identity servers registered for it.

#include "Db/Proc/AppGetDeletedCompanyClientGroups.h"
#include "Db/Proc/DeleteThirdPartyAppsForCompany.h"
#include "Db/Tbl/App_CompanyProp.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using CompanyCleanup::EntityType;

constexpr int kDeleteOperation = 3;
constexpr int kActingUser = 1;

bool proceduralGroups(int companyId, std::vector<int>& ids) {
    AppGetDeletedCompanyClientGroups list(nullptr);
    list.setValues(companyId);
    return CompanyCleanup::listIds(list, &AppGetDeletedCompanyClientGroups_t::r_clientGroupId, ids,
                                   "deleted client groups", companyId);
}

}  // namespace

bool DeleteCompanyClientGroup(int companyId, int groupId, int userId) {
    constexpr const char* kTag = "DeleteCompanyClientGroup";
    if (groupId < 1) return true;
    App::PerformClientGroupReq request;
    request.setint64(App::PerformClientGroupReqFields::operationType, kDeleteOperation);
    request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groupId);
    CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(userId, request);
    if (sent.result != 0) {
        EvDebug::Error(kTag,
                       "Cleanup operation for company client group failed with error [%s] for company [%d], client "
                       "groupId [%d]",
                       sent.errorText.c_str(), companyId, groupId);
        return false;
    }
    CompanyCleanup::judgeAppResponse(sent);
    if (!sent.succeeded) {
        EvDebug::Error(kTag, "Error [%s] error code [%d] processing delete client group request for Id [%d]. ",
                       sent.errorText.c_str(), static_cast<int>(sent.code), groupId);
        return false;
    }
    EvDebug::DebugLvl(kTag, 1,
                      "Cleanup operation for company client group completed for company [%d], client groupId [%d]",
                      companyId, groupId);
    return true;
}

int DeleteCompanyClientGroups(int companyId, std::string companyName, int userId, bool fromEntityList,
                              int companyGroupId) {
    constexpr const char* kTag = "DeleteCompanyClientGroups";
    std::vector<int> ids;
    if (!(fromEntityList ? CompanyCleanup::companyEntities(companyId, EntityType::ClientGroup, 0, ids)
                         : proceduralGroups(companyId, ids)))
        return 1;
    if (ids.empty()) {
        EvDebug::DebugLvl(kTag, 1, "No client group to delete for company id [%d]", companyId);
        return 0;
    }
    std::vector<int> deleting;
    for (int id : ids) {
        if (fromEntityList && id == companyGroupId)
            EvDebug::DebugLvl(kTag, 1,
                              "Client group id [%d] is company client group for company [%d], skipping deletion to "
                              "delete later.",
                              id, companyId);
        else
            deleting.push_back(id);
    }
    const CompanyCleanup::Names names = CompanyCleanup::clientGroupNames(deleting);
    if (!names) {
        CompanyCleanup::logNamesError(kTag, companyId);
        // An id below 1 is no group: its deletion is done without a request.
        return static_cast<int>(std::count_if(deleting.begin(), deleting.end(), [](int id) { return id >= 1; }));
    }
    int failures = 0;
    std::vector<std::string> deleted;
    for (size_t i = 0; i < deleting.size(); ++i) {
        EvDebug::DebugLvl(kTag, 2, "Deleting company [%d] client group Id [%d].", companyId, deleting[i]);
        if (DeleteCompanyClientGroup(companyId, deleting[i], userId))
            deleted.push_back((*names)[i]);
        else
            ++failures;
    }
    if (failures == 0)
        EvDebug::DebugLvl(kTag, 1,
                          "Successfully deleted all client groups for company [%d] except company client group [%d].",
                          companyId, companyGroupId);
    const std::string text = CompanyCleanup::joinNames(deleted);
    if (!text.empty()) CompanyCleanup::writeAudit(CompanyCleanup::Audit::ClientGroups, userId, {text, companyName});
    return failures;
}

int DeleteCompanyFolder(int companyId) {
    constexpr const char* kTag = "DeleteCompanyFolder";
    App_CompanyProp property(nullptr);
    property.newSetIsolationType(4);
    property.setWhere("componentNameId=%d and attrName = '%s' and modified = 0", companyId, "Associated Folder");
    if (const int status = getOneRow(&property, false, -1, 0); status != 0 && status != 1004) {
        EvDebug::Error(kTag, "Could not retrieve folder associated with company [%d] errCode[%d]", companyId, status);
        return status;
    }
    const char* value = property.getDataPtr()->attrVal;
    const long long folderId = value ? std::strtoll(value, nullptr, 10) : 0;
    if (folderId < 1) {
        EvDebug::Error(kTag, "Could not retrieve folder associated with company [%d]", companyId);
        return 0;
    }
    App::PerformSmartFolderReq request;
    request.setint64(App::PerformSmartFolderReqFields::operationType, kDeleteOperation);
    request.getObjectAccessor<App::Record1212>(true, App::PerformSmartFolderReqFields::folder)
        ->getObjectAccessor<KzEntities::FolderEntity>(true, App::Record1212Fields::entity)
        ->setint64(KzEntities::FolderEntityFields::folderId, folderId);
    EvDebug::DebugLvl(kTag, 5, "Company folder deletion request [%s]", request.logXML().c_str());
    CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(kActingUser, request);
    if (sent.result != 0)
        EvDebug::Error(kTag, "Company folder deletion failed with error [%d] [%s]", static_cast<int>(sent.result),
                       sent.errorText.c_str());
    else
        EvDebug::DebugLvl(kTag, 5, "Company folder deletion response [%s]", sent.reply.c_str());
    return static_cast<int>(sent.result);
}

int DeleteThirdPartyApps(int companyId, int userId, int localeValue, int mode) {
    constexpr const char* kTag = "DeleteThirdPartyApps";
    DeleteThirdPartyAppsForCompany procedure(nullptr);
    procedure.setValues(companyId, userId,
                        static_cast<int>(EvReturnData::returnLocaleId(static_cast<long long>(localeValue))), mode);
    if (const int status = getOneRow(&procedure, false, -1, 0); status != 0 && status != 1004) {
        EvDebug::Error(kTag, "Identity servers associated with the company-[%d] are not deleted. ErrorCode-[%d]",
                       companyId, status);
        return status;
    }
    const DeleteThirdPartyAppsForCompany_t& row = *procedure.getDataPtr();
    if (row.errorCode != 0) {
        EvDebug::Error(kTag,
                       "Identity servers associated with the company-[%d] are not deleted. ErrorCode-[%d], "
                       "ErrorMessage-[%s]",
                       companyId, row.errorCode, row.errorString ? row.errorString : "");
        return row.errorCode;
    }
    EvDebug::DebugLvl(kTag, 1, "All Identity servers associated with the company-[%d] deleted successfully.",
                      companyId);
    return 0;
}
