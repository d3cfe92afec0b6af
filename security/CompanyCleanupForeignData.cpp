// The backup sets and subclients a deleted company owns on clients of other
// companies, each kind deleted in one request.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

namespace {

using CompanyCleanup::EntityType;

struct ForeignDataKind {
    const char* tag;
    const char* startLine;
    EntityType listed;
    FkField idField;
    const char* failureLine;
    const char* successLine;
    // The request for the entities; its answer in the text.
    App::Associations* (*associations)(FkMessageBase& request);
    FkMessageBase (*request)();
    int (*send)(std::string& text);
};

const ForeignDataKind kBackupSets{
    "DeleteCompanyBackupsets",
    "Deleting backupsets for company [%d] which dont have their clients mapped to same company",
    EntityType::BackupSet,
    KzEntities::GenericEntityFields::backupSetId,
    "Failed to delete backupsets with error code [%d] error [%s] for company [%d]",
    "Successfully deleted all the backupsets for company [%d]",
    [](FkMessageBase& request) {
        return request.getObjectAccessor<App::Associations>(true, App::DeleteBackupsetsRequestFields::backupSets);
    },
    []() -> FkMessageBase { return App::DeleteBackupsetsRequest(); },
    [](std::string& text) { return LibConfigBackupSetProp(0, nullptr).deleteBackupSet(text, nullptr); },
};

const ForeignDataKind kSubclients{
    "DeleteCompanySubclients",
    "Deleting subclients for company [%d] which dont have their clients mapped to same company",
    EntityType::Subclient,
    KzEntities::GenericEntityFields::subclientId,
    "Failed to delete subclients with error code [%d] error [%s] for company [%d]",
    "Successfully deleted all the subclients for company [%d]",
    [](FkMessageBase& request) {
        return request.getObjectAccessor<App::Associations>(true, App::DeleteSubClientRequestFields::subclients);
    },
    []() -> FkMessageBase { return App::DeleteSubClientRequest(); },
    [](std::string& text) { return LibConfigSubClientProp(nullptr).handleSubClientPropertiesRequest(text, nullptr); },
};

int deleteForeignData(const ForeignDataKind& kind, int companyId, int userId) {
    EvDebug::DebugLvl(kind.tag, 5, kind.startLine, companyId);
    return CompanyCleanup::runBatchedStage(
        {kind.tag, kind.listed, 0, nullptr,
         [&](const std::vector<int>& ids) {
             FkMessageBase request = kind.request();
             CompanyCleanup::setRequestHeader(request, userId, true);
             auto* entities = kind.associations(request)->getlistobject<KzEntities::GenericEntity>(
                 App::AssociationsFields::entities, true);
             for (int id : ids) {
                 KzEntities::GenericEntity entity;
                 entity.setint64(KzEntities::GenericEntityFields::entityType, static_cast<int>(kind.listed));
                 entity.setint64(kind.idField, id);
                 entities->push_back(entity);
             }
             std::string text = request.getSerializedXMLString(true);
             if (const int result = kind.send(text)) {
                 App::GenericResp reply;
                 std::string errorText;
                 if (reply.unserialize(text) == 0) genericResponseCode(reply, &errorText);
                 EvDebug::Error(kind.tag, kind.failureLine, result, errorText.c_str(), companyId);
                 return false;
             }
             EvDebug::DebugLvl(kind.tag, 1, kind.successLine, companyId);
             return true;
         }},
        companyId);
}

}  // namespace

int DeleteCompanyBackupsets(int companyId, std::string, int userId) {
    return deleteForeignData(kBackupSets, companyId, userId);
}

int DeleteCompanySubclients(int companyId, std::string, int userId) {
    return deleteForeignData(kSubclients, companyId, userId);
}
