// The external-group operations of the older and the Api console set, one
// road whose differences are the data of UmdsExternalGroupSet, and the
// local-group operation. The dispatcher begins no transaction and the
// invitations pass none: the procedure's change stands alone, and a
// failure answered after it does not undo it.

#include "Db/Cursor/sec_UMDSExternalGroupOpsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupOpsReq.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsBatchQuery.h"
#include "security/UmdsConnectionValidation.h"
#include "security/UmdsExternalGroupSet.h"
#include "security/UmdsProviderConnection.h"

#include <list>
#include <string>
#include <vector>

namespace {

namespace R = EVGui::UMDSExternalGroupOpsReqFields;
namespace G = EVGui::UMDSGroupFields;
namespace Entity = KzEntities::GenericEntityFields;

constexpr long kAdd = 1, kDelete = 2, kModify = 3;
constexpr long kDuplicateKey = 2601, kLoggedCode = 1111;
constexpr int kUserGroupEntity = 15;
constexpr size_t kCatalogueTextSize = 1024;

// The older set carries the GUID and the additional settings; the Api set
// checks an empty name only once connected, looks up the name after its
// first backslash and has neither GUID nor settings.
constexpr UmdsExternalGroupSet kOlderSet{"EvAppUMDS::handle_UMDSExternalGroupOpsReq",
                                         13,
                                         17,
                                         ProviderConnectionUse::GroupOperation,
                                         /* nameCheckedOnceConnected */ false,
                                         /* nameAfterBackslash */ false,
                                         /* writesGuid */ true,
                                         /* additionalSettings */ true};
constexpr UmdsExternalGroupSet kApiSet{"EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq",
                                       118,
                                       3,
                                       ProviderConnectionUse::ApiGroupOperation,
                                       /* nameCheckedOnceConnected */ true,
                                       /* nameAfterBackslash */ true,
                                       /* writesGuid */ false,
                                       /* additionalSettings */ false};

std::string catalogueText(unsigned long messageId) {
    EvEvent event;
    char text[kCatalogueTextSize] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// The replies of one operation.
struct GroupReplies {
    EvAppUMDS& umds;
    const UmdsExternalGroupSet& set;
    std::string& xml;

    long answer(long code, const std::string& text) {
        std::string noDetail;
        return umds.returnGenericResp(xml, code, text.c_str(), 0, noDetail);
    }

    long emptyName() {
        EvDebug::Error(set.tag, "Group name cannot be empty");
        return answer(Msg::GroupNameEmpty, catalogueText(Msg::GroupNameEmpty));
    }
};

// The settings saved for the group: false (with the failure in
// `errorText`) when they could not be.
bool saveGroupSettings(FkMessageBase& group, long operation, unsigned long requestGroupId, unsigned long groupId,
                       std::string& errorText, const char* tag, DBtran* tran) {
    KzRegistryManagerSvr settings(tran);
    if (operation == kDelete) {
        EvDebug::DebugLvl(tag, 3, "Deleting Additional settings information for user group [%d]",
                          static_cast<int>(requestGroupId));
        settings.modifyUserGroupAssociation(requestGroupId, {}, {}, true, 0);
        return true;
    }
    if (operation != kAdd && operation != kModify) return true;
    auto* keys = group.getlistobject<EVGui::RegistryKeyInfo>(G::additionalSettings, false);
    if (!keys || keys->empty()) return true;
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, kUserGroupEntity);
    entity.setint64(Entity::userGroupId, operation == kAdd ? groupId : requestGroupId);
    std::list<KzRegistryManagerSvr::registryKeyDiff> noDifferences;
    RegGuiDiff differences(noDifferences);
    RegCommandlineDiff recorder(differences, entity, tran);
    std::vector<App::RegistryKeyInfo> appKeys;
    KzRegistryManagerSvr::EvGuiToApp(*keys, appKeys);
    bool changed = false, removed = false;
    if (settings.saveRegistryKeysFromCLI(entity, appKeys, recorder, changed, removed) != 0) {
        EvDebug::Error(tag, "Failed to set additional settings for user group [%d]", static_cast<int>(requestGroupId));
        errorText = catalogueText(Msg::ProviderAdditionalSettingsNotSaved);
        return false;
    }
    if (changed) settings.addAdditionalSettingsForUserGroup(groupId);
    return true;
}

}  // namespace

int EvAppUMDS::getRegistryItemValueRarazizer(const char* name, unsigned long& value) {
    KZPlatformInfo platform;
    platform.setFocus(KZPI_Focus::getFocus());
    int result = 0;
    if (platform.getNumber("Rarazize", name, &value) == 0) {
        value = 0;
        result = -1;
    }
    EvDebug::DebugLvl("EvAppUMDS::getRegistryItemValueRarazizer", 6,
                      "Function returning[%d]. Value returning[%lu] for [%s]", result, value, name);
    return result;
}

long EvAppUMDS::handle_UMDSExternalGroupOpsReq(std::string& xml, std::string& text, DBtran* tran) {
    return externalGroupOperation(kOlderSet, xml, text, tran);
}

long EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq(std::string& xml, std::string& text, DBtran* tran) {
    return externalGroupOperation(kApiSet, xml, text, tran);
}

long EvAppUMDS::externalGroupOperation(const UmdsExternalGroupSet& set, std::string& xml, std::string& text,
                                       DBtran* tran) {
    GroupReplies step{*this, set, xml};
    FkMessageBase request(set.messageSet, set.messageClass);
    if (request.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    FkMessageBase& group = *request.getObjectAccessor(true, R::group);
    const FkMessageBase* providerRecord = group.getObjectAccessor(false, G::provider);
    const long long providerId =
        providerRecord ? providerRecord->getint64(EVGui::UMDSProviderReferenceFields::providerId) : 0;
    const std::string providerName =
        providerRecord ? providerRecord->getstring(EVGui::UMDSProviderReferenceFields::providerName) : "";
    if (providerId == 0) {
        EvDebug::Error(set.tag, "UMDSProviderId sent by GUI is 0. Hence can't add external groups.");
        EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE, errorText, kCatalogueTextSize, localeId);
        return step.answer(kXmlDispatchFailed, errorText);
    }
    // Asked in both models: the newer one would leave a change of a provider's groups unchecked.
    EvSecurityCheck security(localeId);
    if (security.canManageNameServer(static_cast<unsigned long>(userId), static_cast<long>(providerId), tran) != 1)
        return step.answer(kXmlRightsRefused, security.getResponseString());

    const long operation = static_cast<long>(request.getint64(R::operationType));
    const std::string name = group.getstring(G::name);
    if (!set.nameCheckedOnceConnected && operation == kAdd && name.empty()) return step.emptyName();

    unsigned long validationOff = 0;
    const bool validates =
        !EvExternal(localeId).isProviderOrganization(providerId, tran) &&
        (getRegistryItemValueRarazizer("nDisableADGroupValidate", validationOff), validationOff == 0);
    if (validationOff != 0)
        EvDebug::DebugLvl(set.tag, 1, "nDisableADGroupValidate is set. External Group Validation will be skipped.");
    if (validates) {
        UmdsProviderConnection provider(*this, set.connection, tran);
        if (const int rc = provider.read({"", providerId})) {
            text = provider.error();
            EvDebug::Error(set.tag, "Could not find entry for provider with name [%s] and id[%d] (%s).",
                           providerName.c_str(), static_cast<int>(providerId), text.c_str());
            return step.answer(rc, catalogueText(Msg::EntryNotReadOrCreated));
        }
        KzADuserInfo connection;
        if (!provider.connect(connection)) {
            EvDebug::Error(set.tag, "Error[%ls] initializing connection to AD server", connection.getErrorStringW());
            return step.answer(kUmdsOperationFailed, catalogueText(connection.getisConnectionViaProxy()
                                                                       ? Msg::GroupDirectoryNotReachedThroughProxy
                                                                       : Msg::RequestNotCompleted));
        }
        if (set.nameCheckedOnceConnected && operation == kAdd && name.empty()) return step.emptyName();
        if (operation != kDelete) {
            const size_t slash = name.find('\\');
            const std::wstring asked = FXString::ToWString(
                set.nameAfterBackslash && slash != std::string::npos ? name.substr(slash + 1) : name);
            bool exists = false;
            std::wstring email, guid;
            const int evaluated = set.writesGuid ? connection.DoesGroupExist(asked, exists, email, L"", guid)
                                                 : connection.DoesGroupExist(asked, exists, email);
            if (evaluated != 1) {
                EvDebug::Error(set.tag, "Could not evaluate ::DoesGroupExist(%s, boolFlag)", name.c_str());
                return step.answer(kUmdsOperationFailed, catalogueText(Msg::RequestNotCompleted));
            }
            EvDebug::DebugLvl(set.tag, 6, "KzAduserInfo::DoesGroupExist(%s, groupExists=%s)", name.c_str(),
                              exists ? "true" : "false");
            if (set.writesGuid) group.setstring(G::guid, FXString::ToString(guid));
            if (!exists) {
                EvDebug::Error(set.tag, "Group[%s] does not exist in Domain[%s].  Group Not Added.", name.c_str(),
                               providerName.c_str());
                return step.answer(kUmdsOperationFailed, catalogueText(Msg::GroupNotInDirectory));
            }
            group.setstring(G::email, FXString::ToString(email));
        }
    }

    const unsigned long requestGroupId = static_cast<unsigned long>(group.getint64(G::groupId));
    std::string propertiesBefore;
    if (operation == kModify) {
        getUMDSUserGroupPropertiesForAudit(requestGroupId, propertiesBefore, tran);
        EvDebug::DebugLvl(set.tag, 10, "Original properties XML before updating external group properties [%s]",
                          propertiesBefore.c_str());
    }

    const std::string requestText = request.getSerializedXMLString(true);
    if (EvDebug::writes(7))
        EvDebug::DebugLvl(set.tag, 7, "sec_UMDSExternalGroupOpsReqProc input: [%s]", request.logXML().c_str());
    if (const int rc = umdsRunBatch<Sec_UMDSExternalGroupOpsReq>(
            set.tag, tran,
            [&](Sec_UMDSExternalGroupOpsReq& batch) {
                batch.setValues(static_cast<int>(userId), static_cast<int>(EvReturnData::returnLocaleId(localeId)),
                                requestText.c_str());
            },
            xml, text))
        return rc;
    EvDebug::DebugLvl(set.tag, 7, "sec_UMDSExternalGroupOpsReqProc output: [%s]", xml.c_str());
    App::GenericEntityResponse saved;
    if (saved.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    long code = static_cast<long>(saved.getint64(App::GenericEntityResponseFields::errorCode));
    std::string replyText = saved.getstring(App::GenericEntityResponseFields::errorString);
    const KzEntities::GenericEntity* savedGroup =
        saved.getObjectAccessor<KzEntities::GenericEntity>(false, App::GenericEntityResponseFields::entity);
    const unsigned long groupId = savedGroup ? static_cast<unsigned long>(savedGroup->getint64(Entity::groupId)) : 0;
    const std::string groupName = savedGroup ? savedGroup->getstring(Entity::groupName) : "";

    if (code == 0 && set.additionalSettings &&
        !saveGroupSettings(group, operation, requestGroupId, groupId, text, set.tag, tran))
        return Msg::ProviderAdditionalSettingsNotSaved;

    if (code == kDuplicateKey) {
        EvEvent().evPrintf(Msg::ExternalGroupExists, errorText, kErrorTextSize, 0);
        text = replyText = errorText;
    } else if (code == kLoggedCode) {
        EvDebug::Error(set.tag, "%s", replyText.c_str());
    } else {
        text = replyText;
    }
    if (code == 0) {
        if (auto* associations =
                group.getObjectAccessor<App::SecurityAssociationForEntityList>(false, G::securityAssociations)) {
            App::SecurityAssociationForEntityList list = *associations;
            namespace L = App::SecurityAssociationForEntityListFields;
            if (list.isSet(L::associationsOperationType) && operation == kAdd)
                list.setint64(L::associationsOperationType, 2);
            EntityProperties properties(static_cast<unsigned long>(userId), static_cast<unsigned long>(localeId), false,
                                        tran);
            if (const int rc =
                    properties.setSecurityNew(list, false, kUserGroupEntity, groupId, 0, 0, 0, 0, 0, 0, 0, 0, false)) {
                EvDebug::Error(set.tag, "Failed to set security on the user group entity with error code [%d]", rc);
                text = replyText = properties.getErrorMessage();
                code = rc;
            }
        }
        auditExternalGroupOperation(operation, groupId, groupName, propertiesBefore, tran);
    }
    return step.answer(code, replyText);
}

long EvAppUMDS::handle_UMDSLocalGroupOpsReq(std::string& xml, std::string& text, DBtran* tran) {
    const char* tag = "EvAppUMDS::handle_UMDSLocalGroupOpsReq";
    // Asked in both models, before the request is read.
    EvSecurityCheck security(localeId);
    if (security.canAdministerUser(static_cast<unsigned long>(userId), static_cast<long>(adminScopeId)) != 1) {
        std::string noDetail;
        return returnGenericResp(xml, kXmlRightsRefused, security.getResponseString().c_str(), 0, noDetail);
    }
    EVGui::UMDSLocalGroupOpsReq request;
    if (request.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    const std::string requestText = request.getSerializedXMLString(true);
    if (const int rc = umdsRunBatch<Sec_UMDSLocalGroupOpsReq>(
            tag, tran,
            [&](Sec_UMDSLocalGroupOpsReq& batch) {
                batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                                requestText.c_str());
            },
            xml, text))
        return rc;
    return handle_UMDSGenericResp(tag, xml, text);
}
