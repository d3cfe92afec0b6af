// The policy associations of cloud-application subclients. Each request's
// text goes to its stored procedure as it came; the update and set requests
// may then start the discovery of groups for the subclient's client on a
// thread of its own. A request that stores an association needs the agent
// management of its subclient.

#include "Db/Proc/AppCloudAppConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocSetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocUpdateInfo.h"
#include "Db/Proc/AppCloudAppUserDetailsSetInfoV1.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/DirectEntries.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/thread/KzThread.h"
#include "reports/mail/MailRequestDecode.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

namespace Association = Jov::Record562Fields;
namespace Subclient = KzEntities::SubClientEntityFields;

constexpr long kLocalHalvorn = 2;
constexpr int kGroupsDiscovery = 12;
// The wrapper's code of a record that is not stored.
constexpr long kNotStored = -1;
constexpr unsigned long kOffice365Instance = 35, kOffice365Instance2 = 36;

// The answer of the update and the two set requests: the generic part holds
// a failure's code and text, and is left unset on success.
constexpr XmlFrame associationsFrame(const char* tag, const char* encodeLine) {
    return XmlFrame::ownCode(
               tag,
               encodeNestedGenericAnswer<Jov::CloudAppAssociationsResp, Jov::CloudAppAssociationsRespFields::response,
                                         setNestedJovGenericResponse, NestedWhen::OnFailure>)
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withEncode(encodeLine));
}

constexpr const char* kSerializeLine = "ErrorCode [%d] return from Jov::CloudAppAssociationsResp::serialize.";
constexpr XmlFrame kUpdate = associationsFrame("UpdateCloudAppPolicyAssociation", kSerializeLine);
constexpr XmlFrame kSet = associationsFrame("SetCloudAppPolicyAssociationReq", kSerializeLine);
constexpr XmlFrame kSetV1 = associationsFrame("SetCloudAppV1PolicyAssociationReq",
                                              "ErrorCode [%d] return from Jov::CloudAppV1AssociationsResp::serialize.");
constexpr XmlFrame kGet =
    XmlFrame::generic("GetCloudAppPolicyAssociationReq").sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem);

// The ids a discovery thread takes; the thread owns its block.
struct DiscoveryBlock {
    uint64_t clientId = 0;
    uint64_t instanceId = 0;
};

// How one request runs: its message, procedure and lines.
template <class Request, class Procedure, class Row>
struct AssociationRequest {
    const XmlFrame& frame;
    const FkField* discoveryFlag;  // null: never starts a discovery
    const char* decodeLine;
    const char* callingLine;
    const char* failureLine;
};

// The association is field 1#1 of every request.
const KzEntities::SubClientEntity* subclientOf(FkMessageBase& request) {
    auto* association =
        request.getObjectAccessor<Jov::Record562>(false, Jov::UpdateCloudAppPolicyAssociationReqFields::association);
    return association
               ? association->getObjectAccessor<KzEntities::SubClientEntity>(false, Association::subClientEntity)
               : nullptr;
}

// The subclient the association names, resolved into `ids`: kEntityOk;
// kEntityNotFound for one that does not exist, which is left to the
// procedure, which refuses it; else the failure of its read, with `error`.
int resolveSubclient(const KzEntities::SubClientEntity& entity, AppIdInfo& ids, std::string& error) {
    const auto subclientId = static_cast<unsigned long>(entity.getint64(Subclient::subclientId));
    if (subclientId == 0) return kEntityNotFound;
    ApplicationId identity(kLocalHalvorn, subclientId);
    if (const int status = identity.getApplicationId()) {
        error = identity.getErrorString(status);
        return status;
    }
    identity.getAppIdInfo(ids);
    return kEntityOk;
}

// The discovery takes the client and the instance from the record: where it
// gives them, they must be the subclient's own.
bool namesItsOwnIds(const KzEntities::SubClientEntity& entity, const AppIdInfo& ids) {
    const auto own = [&](const FkField& field, unsigned long long id) {
        const int64_t given = entity.getint64(field);
        return given == 0 || static_cast<unsigned long long>(given) == id;
    };
    return own(Subclient::clientId, ids.clientId) && own(Subclient::instanceId, ids.instanceId);
}

bool mayManage(XmlCall& call, const AppIdInfo& ids) {
    return call.security.canManageApplication(call.userId, kLocalHalvorn, static_cast<long>(ids.clientId),
                                              static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                              static_cast<long>(ids.backupSetId),
                                              static_cast<long>(ids.subclientId)) == 1;
}

void startDiscovery(const char* tag, uint64_t clientId, uint64_t instanceId) {
    auto block = std::make_unique<DiscoveryBlock>(DiscoveryBlock{clientId, instanceId});
    if (KzThread::createThread(LaunchOneDriveV2DiscoveryForGroups, block.get()) == -1) {
        EvDebug::Error(tag, "%s", "Failed to Create Thread for exchange trindle discovery");
        return;
    }
    block.release();
}

template <class Request, class Procedure, class Row>
long storeAssociation(MessageInfo* info, std::string& xml, const AssociationRequest<Request, Procedure, Row>& how) {
    const std::string requestText = xml;
    runXmlFrame(how.frame, info, xml, nullptr, [&](XmlCall& call) -> long {
        Request request;
        if (int code = decodeRequest(call, request)) {
            EvDebug::Error(how.frame.tag, how.decodeLine, static_cast<long>(code));
            char text[1024] = {};
            call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, text, sizeof text, 0);
            return call.answerFailure(code, text);
        }
        const KzEntities::SubClientEntity* entity = subclientOf(request);
        const bool recordGiven = request.isSet(Jov::UpdateCloudAppPolicyAssociationReqFields::association);
        if (recordGiven) {
            AppIdInfo ids;
            std::string error;
            const int resolved = entity ? resolveSubclient(*entity, ids, error) : kEntityNotFound;
            if (resolved != kEntityOk && resolved != kEntityNotFound) {
                EvDebug::Error(how.frame.tag, "The subclient of the association could not be read: %s", error.c_str());
                return call.answerFailure(kNotStored, "");
            }
            if (resolved == kEntityOk) {
                if (!namesItsOwnIds(*entity, ids)) {
                    EvDebug::Error(how.frame.tag,
                                   "The association of subclient [%llu] names another client or instance.",
                                   ids.subclientId);
                    return call.answerFailure(kNotStored, "");
                }
                if (!mayManage(call, ids)) return call.refused();
            }
            EvDebug::DebugLvl(how.frame.tag, 7, how.callingLine, request.logXML().c_str());
            SprocWrapper<Procedure, Row> procedure(how.frame.tag, nullptr);
            procedure.getCursor()->setValues(requestText.c_str());
            std::string document;
            if (int rc = procedure.getXMLFromCursor(document, nullptr, false, false)) {
                EvDebug::Error(how.frame.tag, "%s", how.failureLine);
                return call.answerFailure(rc, "");
            }
        }
        if (how.discoveryFlag && request.getint64(*how.discoveryFlag) != 0)
            startDiscovery(how.frame.tag, entity ? static_cast<uint64_t>(entity->getint64(Subclient::clientId)) : 0,
                           entity ? static_cast<uint64_t>(entity->getint64(Subclient::instanceId)) : 0);
        return call.respondGeneric();
    });
    return 0;
}

}  // namespace

void* LaunchOneDriveV2DiscoveryForGroups(void* argument) {
    constexpr const char* kTag = "LaunchOneDriveV2DiscoveryForGroups";
    if (!argument) return nullptr;
    const std::unique_ptr<DiscoveryBlock> block(static_cast<DiscoveryBlock*>(argument));
    const auto clientId = static_cast<unsigned long>(block->clientId);
    const auto instanceId = static_cast<unsigned long>(block->instanceId);
    EvExternal external(0);
    EvDebug::Error(kTag, "Launching office365 discovery for groups. ClientID[%lu] InstanceID [%lu]", clientId,
                   instanceId);
    if (instanceId != 0) {
        App::CloudAppsInstanceType type{};
        if (CloudAppsInstance(instanceId).getInstanceType(type, nullptr) != 0) type = App::CloudAppsInstanceType{};
        EvDebug::Error(kTag, "Instance Type[%d]", static_cast<int>(type));
        if (static_cast<unsigned long>(type) == kOffice365Instance ||
            static_cast<unsigned long>(type) == kOffice365Instance2) {
            external.LaunchOffice365Discovery(clientId, instanceId, kGroupsDiscovery, false);
            return nullptr;
        }
    }
    external.LaunchOneDriveV2Discovery(clientId, kGroupsDiscovery);
    return nullptr;
}

long ReportsMailHandlers::UpdateCloudAppPolicyAssociation(MessageInfo* info, std::string& xml) {
    static const AssociationRequest<Jov::UpdateCloudAppPolicyAssociationReq, AppCloudAppConfigPolicyAssocUpdateInfo,
                                    AppCloudAppConfigPolicyAssocUpdateInfo_t>
        how{kUpdate, &Jov::UpdateCloudAppPolicyAssociationReqFields::discoverGroups,
            "ErrorCode [%ld] return from Jov::AppCloudAppConfigPolicyAssocUpdateInfo::unserialize.",
            "Calling AppCloudAppConfigPolicyAssocUpdateInfo with input: [%s]",
            "Error. Failed to get XML string from AppCloudAppConfigPolicyAssocUpdateInfo"};
    return storeAssociation(info, xml, how);
}

long ReportsMailHandlers::SetCloudAppPolicyAssociationReq(MessageInfo* info, std::string& xml) {
    static const AssociationRequest<Jov::SetCloudAppPolicyAssociationReq, AppCloudAppConfigPolicyAssocSetInfo,
                                    AppCloudAppConfigPolicyAssocSetInfo_t>
        how{kSet, &Jov::SetCloudAppPolicyAssociationReqFields::discoverGroups,
            "ErrorCode [%ld] return from Jov::SetCloudAppPolicyAssociationReq::unserialize.",
            "Calling AppCloudAppConfigPolicyAssocSetInfo with input: [%s]",
            "Error. Failed to get XML string from AppCloudAppConfigPolicyAssocSetInfo"};
    return storeAssociation(info, xml, how);
}

long ReportsMailHandlers::SetCloudAppV1PolicyAssociationReq(MessageInfo* info, std::string& xml) {
    static const AssociationRequest<Jov::SetCloudAppV1PolicyAssociationReq, AppCloudAppUserDetailsSetInfoV1,
                                    AppCloudAppUserDetailsSetInfoV1_t>
        how{kSetV1, nullptr, "ErrorCode [%ld] return from Jov::SetCloudAppV1PolicyAssociationReq::unserialize.",
            "Calling AppCloudAppV1ConfigPolicyAssocSetInfo with input: [%s]",
            "Error. Failed to get XML string from AppCloudAppV1ConfigPolicyAssocSetInfo"};
    return storeAssociation(info, xml, how);
}

long ReportsMailHandlers::GetCloudAppPolicyAssociationReq(MessageInfo* info, std::string& xml) {
    const std::string requestText = xml;
    return runXmlFrame(kGet, info, xml, nullptr, [&](XmlCall& call) -> long {
        Jov::GetCloudAppPolicyAssociationReq request;
        if (decodeRequest(call, request) != 0) {
            EvDebug::Error(kGet.tag, "%s", "Failed to serialize");
            char text[1024] = {};
            call.event.evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR, text, sizeof text, 0);
            return call.answerFailure(static_cast<long>(Msg::GUIMSG_XML_SERIAL_FAILED_ERR), text);
        }
        EvDebug::DebugLvl(kGet.tag, 7, "Calling AppCloudAppConfigPolicyAssocGetInfo with input: [%s]",
                          request.logXML().c_str());
        SprocWrapper<AppCloudAppConfigPolicyAssocGetInfo, AppCloudAppConfigPolicyAssocGetInfo_t> procedure(kGet.tag,
                                                                                                           nullptr);
        procedure.getCursor()->setValues(requestText.c_str());
        std::string document;
        // A failure is answered as one (code -1), never by the request's own text.
        if (int rc = procedure.getXMLFromCursor(document, nullptr, false, true)) return rc;
        xml = document;
        return 0;
    });
}
