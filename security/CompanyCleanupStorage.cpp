// A deleted company's storage: its storage policies and storage pools, each
// with its copies, deleted one at a time by the media manager, and its
// unused libraries deconfigured.

#include "Db/Proc/AppGetDeletedCompanyUnusedLibraries.h"
#include "Db/Proc/AppResetStoragePolicyOfDeletedCompanySubclient.h"
#include "Db/Tbl/archGroupCopy.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <map>
#include <vector>

namespace {

using CompanyCleanup::EntityType;

constexpr int kLocalHalvorn = 2;
constexpr int kActingUser = 1;
constexpr int kDeleteLibrary = 1;
constexpr int kDeconfigureLibrary = 2;

// What the storage policies and the storage pools differ in.
struct ArchiveGroupKind {
    const char* tag;
    EntityType listed;
    CompanyCleanup::Audit audit;
    const char* nothingLine;
    const char* deletingLine;
    const char* deletedLine;
    const char* replyErrorLine;
    const char* allDoneLine;
};

const ArchiveGroupKind kPolicies{"DeleteCompanyStoragePolicies",
                                 EntityType::StoragePolicy,
                                 CompanyCleanup::Audit::StoragePolicies,
                                 "No storage policy to delete for company id [%d]",
                                 "Deleting storage policy [%d] of company Id [%d]",
                                 "Deleted storage policy [%d] of company [%d]",
                                 "Error [%s] error code [%d] in processing delete storage policy request for Id [%d]. ",
                                 "Successfully delete all the storage policies of company [%d]"};

const ArchiveGroupKind kPools{"DeleteCompanyStoragePools",
                              EntityType::StoragePool,
                              CompanyCleanup::Audit::StoragePools,
                              "No storage pool to delete for company id [%d]",
                              "Deleting storage pool [%d] of company Id [%d]",
                              "Deleted storage pool [%d] of company [%d]",
                              "Error [%s] error code [%d] in processing delete storage pool request for Id [%d]. ",
                              "Successfully deleted all storage pools of company [%d]"};

// The copies of each of the archive groups, read for the whole list.
std::map<int, std::vector<int>> copiesOf(const std::vector<int>& archiveGroups) {
    std::map<int, std::vector<int>> copies;
    CompanyCleanup::readByIds<ArchGroupCopy>(archiveGroups, "archGroupId", [&](const ArchGroupCopy_t& copy) {
        copies[copy.archGroupId].push_back(copy.id);
    });
    return copies;
}

App::DeleteStoragePolicyReq deletionRequest(int archiveGroupId, int adminUserId) {
    App::DeleteStoragePolicyReq request;
    CompanyCleanup::setRequestHeader(request, adminUserId, false);
    request.getObjectAccessor<KzEntities::HalvornEntity>(true, App::DeleteStoragePolicyReqFields::halvorn)
        ->setint64(KzEntities::HalvornEntityFields::halvornId, kLocalHalvorn);
    request.getObjectAccessor<KzEntities::StoragePolicyEntity>(true, App::DeleteStoragePolicyReqFields::storagePolicy)
        ->setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, archiveGroupId);
    return request;
}

int deleteArchiveGroups(const ArchiveGroupKind& kind, int companyId, int adminUserId, const std::string& companyName) {
    // Read with the names, before any group is deleted.
    std::map<int, std::vector<int>> copies;
    return CompanyCleanup::runPerEntityStage(
        {kind.tag, kind.listed, kind.nothingLine, nullptr, kind.allDoneLine, 1, kind.audit, true,
         [&](const std::vector<int>& ids) {
             copies = copiesOf(ids);
             return CompanyCleanup::archiveGroupNames(ids);
         },
         [&](const CompanyCleanup::StageEntity& group) {
             EvDebug::DebugLvl(kind.tag, 2, kind.deletingLine, group.id, companyId);
             CompanyCleanup::SubRequest sent =
                 CompanyCleanup::sendRequest(kActingUser, deletionRequest(group.id, adminUserId));
             if (sent.result != 0) {
                 EvDebug::Error(kind.tag, "Unable to delete storage policy [%d] error [%s]", group.id,
                                sent.errorText.c_str());
                 return false;
             }
             App::GenericArchiveGroupResp reply;
             auto* response =
                 reply.unserialize(sent.reply) == 0
                     ? reply.getObjectAccessor<App::GenericResp>(false, App::GenericArchiveGroupRespFields::response)
                     : nullptr;
             const long code = response ? genericResponseCode(*response, &sent.errorText) : 1;
             if (code >= 1) {
                 EvDebug::Error(kind.tag, kind.replyErrorLine, sent.errorText.c_str(), static_cast<int>(code),
                                group.id);
                 return false;
             }
             EvDebug::DebugLvl(kind.tag, 1, kind.deletedLine, group.id, companyId);
             DeleteAppCompanyEntity(static_cast<int>(EntityType::StoragePolicy), group.id, companyId);
             for (int copy : copies[group.id])
                 DeleteAppCompanyEntity(static_cast<int>(EntityType::StoragePolicyCopy), copy, companyId);
             return true;
         }},
        companyId, adminUserId, companyName);
}

void resetSubclientStoragePolicies(int companyId) {
    AppResetStoragePolicyOfDeletedCompanySubclient reset(nullptr);
    reset.setValues(companyId);
    if (getOneRow(&reset, false, -1, 0) != 0)
        EvDebug::Error(kPolicies.tag,
                       "Some error Occurred in DB while updating storage policy of subclients of deleted "
                       "company %d",
                       companyId);
    else if (reset.getDataPtr()->errorCode != 0)
        EvDebug::Error(kPolicies.tag, "Failed to update storage policy of subclients of deleted company %d", companyId);
    else
        EvDebug::DebugLvl(kPolicies.tag, 1, "Successfully updated storage policy of subclients to 1 for company %d",
                          companyId);
}

EVGui::ConfigureStorageLibraryReq libraryDeletion(const AppGetDeletedCompanyUnusedLibraries_t& library,
                                                  int adminUserId) {
    EVGui::ConfigureStorageLibraryReq request;
    CompanyCleanup::setRequestHeader(request, adminUserId, true);
    request.setint64(EVGui::ConfigureStorageLibraryReqFields::operation, kDeleteLibrary);
    auto* record = request.getObjectAccessor<EVGui::Record596>(true, EVGui::ConfigureStorageLibraryReqFields::library);
    record->setint64(EVGui::Record596Fields::libraryId, library.libraryId);
    record->setstring(EVGui::Record596Fields::libraryName, library.libraryName);
    record->setint64(EVGui::Record596Fields::configureOption, kDeconfigureLibrary);
    return request;
}

}  // namespace

int DeleteCompanyStoragePolicies(int companyId, int adminUserId, std::string companyName) {
    resetSubclientStoragePolicies(companyId);
    return deleteArchiveGroups(kPolicies, companyId, adminUserId, companyName);
}

int DeleteCompanyStoragePools(int companyId, int adminUserId, std::string companyName) {
    return deleteArchiveGroups(kPools, companyId, adminUserId, companyName);
}

int DeleteCompanyUnusedLibraries(int companyId, std::string, int adminUserId) {
    constexpr const char* kTag = "DeleteCompanyUnusedLibraries";
    AppGetDeletedCompanyUnusedLibraries libraries(nullptr);
    libraries.setValues(companyId);
    std::vector<AppGetDeletedCompanyUnusedLibraries_t> listed;
    int count = 0;
    while (getNextRow(&libraries, &count, -1, 0) == 0) listed.push_back(*libraries.getDataPtr());
    int failures = 0;
    for (const AppGetDeletedCompanyUnusedLibraries_t& library : listed) {
        CompanyCleanup::SubRequest sent =
            CompanyCleanup::sendRequest(adminUserId, libraryDeletion(library, adminUserId));
        if (!sent.written) {
            EvDebug::Error(kTag, "Failure: Failed to serialize the XML for deleting library id [%d] company id [%d] .",
                           library.libraryId, companyId);
            ++failures;
            continue;
        }
        if (sent.result != 0) {
            EvDebug::Error(kTag,
                           "Failure: Failed to send XML request to delete/deconfigure library[%d] isTapeLibrary [%d], "
                           "errorString[%s].",
                           library.libraryId, library.isTapeLibrary, sent.errorText.c_str());
            ++failures;
            continue;
        }
        EVGui::GenericResp reply;
        const long code = reply.unserialize(sent.reply) == 0 ? genericResponseCode(reply, &sent.errorText) : 1;
        if (code != 0) {
            EvDebug::Error(kTag,
                           "Failed to delete/deconfigure unused library [%d] isTapeLibrary [%d] with error code [%d] "
                           "error [%s] for company [%d]",
                           library.libraryId, library.isTapeLibrary, static_cast<int>(code), sent.errorText.c_str(),
                           companyId);
            ++failures;
            continue;
        }
        EvDebug::DebugLvl(kTag, 1,
                          "Successfully deleted/deconfigured unused library [%d] isTapeLibrary [%d] company [%d]",
                          library.libraryId, library.isTapeLibrary, companyId);
    }
    return failures;
}
