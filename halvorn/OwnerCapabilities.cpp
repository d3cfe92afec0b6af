// The owners' capabilities. Under the older security model they are one
// 64-bit mask, a global parameter: capability c is bit c - 1. Under the
// newer one the database's procedures keep them. Every request needs the
// right to manage the Halvorn; a set stores in the request's transaction.

#include "Db/Proc/sec_BackWardCompatabilityForOwners.h"
#include "Db/Proc/sec_getOwnerPermissionsWrapper.h"
#include "Db/Tbl/UMUserandGroupEntityAssociation.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kSetEntityLines = "int EvAppMgr::onMsgSetEntityOwnersCapabilities(MessageInfo*, std::string&)";
constexpr const char* kGetEntityLines = "int EvAppMgr::onMsgGetEntityOwnersCapabilities(MessageInfo*, std::string&)";
constexpr int kSharingEntityType = 2009;
constexpr int kOwnersChanged = 0x550003C3;
constexpr int kHalvornEntityType = 1, kHalvornEntity = 2;
constexpr int kReplace = 1, kAdd = 2, kRemove = 3;
constexpr int kNoMoreRows = 100;

bool mayManageHalvorn(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<int>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

constexpr auto ownersFrame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(App::RegisterSubsystem, EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
        .rights(mayManageHalvorn)
        .lines(kErrorLines);
}
constexpr auto kSetSystemOwners = ownersFrame("onMsgSetSystemOwnerCapabilities").owned();
constexpr auto kGetSystemOwners = ownersFrame("onMsgGetSystemOwnerCapabilities");
constexpr auto kSetEntityOwners =
    ownersFrame("EvAppMgr::onMsgSetEntityOwnersCapabilities").owned().onLayerFailure(kXmlAnsweredStepCodes);
constexpr auto kGetEntityOwners = ownersFrame("onMsgGetEntityOwnerCapabilities").onLayerFailure(kXmlAnsweredStepCodes);

std::string localized(XmlCall& call, unsigned long messageId) {
    char text[1024] = {};
    call.event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// The mask of the capability numbers; false when one is outside 1 to 64.
bool maskOf(const std::vector<int64_t>& capabilities, uint64_t& mask) {
    mask = 0;
    for (int64_t capability : capabilities) {
        if (capability < 1 || capability > 64) return false;
        mask |= uint64_t{1} << (capability - 1);
    }
    return true;
}

// The capability numbers of the mask, in ascending order.
std::vector<int64_t> capabilitiesOf(uint64_t mask) {
    std::vector<int64_t> capabilities;
    for (int64_t capability = 1; mask; ++capability, mask >>= 1)
        if (mask & 1) capabilities.push_back(capability);
    return capabilities;
}

long answerCapabilities(XmlCall& call, const std::vector<int64_t>& capabilities) {
    App::GetEntityOwnerCapabilitiesResp response;
    response.getObjectAccessor<App::EntityOwnerCapabilities>(true, App::GetEntityOwnerCapabilitiesRespFields::owners)
        ->setlistint64(App::EntityOwnerCapabilitiesFields::capabilities, capabilities);
    return call.respond(response);
}

// The older model: the operation applied to the stored mask.
long changeOwnerMask(XmlCall& call, uint64_t requested, int64_t operation) {
    KZGlobalParam params;
    long long stored = 0;
    if (int rc = params.getSystemOwnerCapabilities(stored, call.tran); rc != 0 && rc != KZGP_NOT_FOUND) {
        EvDebug::Error(call.frame.tag, "Error [%d] returned from getSystemOwnerCapabilities", rc);
        return call.answerFailure(rc, localized(call, Msg::GUIMSG_FAILED_SET_OWNER_CAPABILITIES));
    }
    const auto current = static_cast<uint64_t>(stored);
    const uint64_t wanted = operation == kReplace ? requested
                            : operation == kAdd   ? current | requested
                                                  : current & ~requested;
    if (wanted == current) return 0;
    if (int rc = params.setSystemOwnerCapabilities(static_cast<long long>(wanted), call.tran)) {
        EvDebug::Error(call.frame.tag, "Error [%d] returned from setSystemOwnerCapabilities", rc);
        return call.answerFailure(rc, localized(call, Msg::GUIMSG_FAILED_SET_OWNER_CAPABILITIES));
    }
    return 0;
}

// The newer model: the database's procedure applies the request as it came.
long changeOwnerPermissions(XmlCall& call) {
    Sec_BackWardCompatabilityForOwners procedure(call.tran);
    const auto locale = static_cast<int>(static_cast<uint32_t>(call.info->requestValue()));
    procedure.setValues(call.xml.c_str(), static_cast<int>(call.userId), kHalvornEntityType, kHalvornEntity, locale, 1,
                        0, 0, "");
    EvDebug::DebugLvl(kSetEntityLines, 10,
                      "Calling SP Sec_BackWardCompatabilityForOwners with input parameters XMLIn [%s], userId [%ld],  "
                      "entityType1 [%d], entityId1 [%d]",
                      call.xml.c_str(), static_cast<long>(call.userId), kHalvornEntityType, kHalvornEntity);
    if (getOneRow(&procedure, false, -1, 0) != 0) {
        EvDebug::Error(kSetEntityLines, "%s", "Failed in executing SP Sec_BackWardCompatabilityForOwners");
        return call.answerFailure(Msg::GUIMSG_DBERROR, "");
    }
    const Sec_BackWardCompatabilityForOwners_t& row = *procedure.getDataPtr();
    EvDebug::DebugLvl(kSetEntityLines, 10, "SP Sec_BackWardCompatabilityForOwners returned with error Code [%d]",
                      row.o_errorCode);
    if (row.o_errorCode == 0) return 0;
    EvDebug::Error(kSetEntityLines,
                   "Executing SP Sec_BackWardCompatabilityForOwners failed with error code [%d] error string [%s]",
                   row.o_errorCode, row.o_errorString);
    return call.answerFailure(row.o_errorCode, "");
}

}  // namespace

long HalvornHandlers::onMsgSetSystemOwnerCapabilities(MessageInfo* info, std::string& xml) {
    EVGui::SetSystemOwnerCapabilitiesReq request;
    return runXmlFrame(kSetSystemOwners, info, xml, &request, [&](XmlCall& call) -> long {
        const long long mask = request.getint64(EVGui::SetSystemOwnerCapabilitiesReqFields::capabilities);
        if (int rc = KZGlobalParam().setSystemOwnerCapabilities(mask, call.tran)) {
            EvDebug::Error(call.frame.tag, "Error [%d] returned from setSystemOwnerCapabilities", rc);
            return call.fail(Msg::GUIMSG_FAILED_SET_OWNER_CAPABILITIES);
        }
        EvDebug::DebugLvl(call.frame.tag, 7, "Updating the sharing table with new capability bitmask [%lld]", mask);
        UMUserandGroupEntityAssociation sharing(call.tran);
        sharing.setWhere("entityType = %d", kSharingEntityType);
        if (const int rc = sharing.rowUpdate(" capabilities = %lld ", mask); rc != 0 && rc != kNoMoreRows) {
            EvDebug::Error(call.frame.tag, "Failed to update the table UMUserandGroupEntityAssociation with error [%d]",
                           rc);
            return call.fail(Msg::GUIMSG_FAILED_SET_OWNER_CAPABILITIES);
        }
        return call.respondGeneric();
    });
}

long HalvornHandlers::onMsgGetSystemOwnerCapabilities(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kGetSystemOwners, info, xml, nullptr, [](XmlCall& call) -> long {
        long long mask = 0;
        if (int rc = KZGlobalParam().getSystemOwnerCapabilities(mask); rc != 0 && rc != KZGP_NOT_FOUND) {
            EvDebug::Error(call.frame.tag, "Error [%d] returned from getSystemOwnerCapabilities", rc);
            return call.fail(Msg::GUIMSG_FAILED_GET_OWNER_CAPABILITIES);
        }
        EVGui::GetSystemOwnerCapabilitiesResp response;
        response.setint64(EVGui::GetSystemOwnerCapabilitiesRespFields::capabilities, mask);
        return call.respond(response);
    });
}

long HalvornHandlers::onMsgSetEntityOwnersCapabilities(MessageInfo* info, std::string& xml) {
    App::SetEntityOwnerCapabilitiesReq request;
    bool changed = false;
    const long result = runXmlFrame(kSetEntityOwners, info, xml, &request, [&](XmlCall& call) -> long {
        FkMessageBase* owners = request.getObjectAccessor(false, App::SetEntityOwnerCapabilitiesReqFields::owners);
        const int64_t operation = owners ? owners->getint64(App::EntityOwnerCapabilitiesFields::operationType) : 0;
        const std::vector<int64_t>* listed =
            owners ? owners->getlistint64(App::EntityOwnerCapabilitiesFields::capabilities, false) : nullptr;
        const std::vector<int64_t> capabilities = listed ? *listed : std::vector<int64_t>();
        const bool newerModel = call.security.isNewSecurity();
        uint64_t mask = 0;
        // An unknown operation would store no capability at all; in the older model's mask, a number
        // outside 1 to 64 would take another's bit (the newer model keeps any permission number).
        if ((operation != kReplace && operation != kAdd && operation != kRemove) ||
            (!newerModel && !maskOf(capabilities, mask))) {
            EvDebug::Error(call.frame.tag, "Refused operation [%lld] on the capabilities of the owners",
                           static_cast<long long>(operation));
            return call.answerFailure(1, localized(call, Msg::GUIMSG_FAILED_SET_OWNER_CAPABILITIES));
        }
        const long rc = newerModel ? changeOwnerPermissions(call) : changeOwnerMask(call, mask, operation);
        changed = rc == 0 && !call.failureAnswered;
        return changed ? call.respondGeneric() : rc;
    });
    // Recorded once the change is committed.
    if (result == 0 && changed) {
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kOwnersChanged, static_cast<int>(info->userId));
        EvMessageContainer parameter;
        parameter.SetMessageID(kOwnersChanged, true);
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
    }
    return 0;
}

long HalvornHandlers::onMsgGetEntityOwnersCapabilities(MessageInfo* info, std::string& xml) {
    App::GetEntityOwnerCapabilitiesReq request;
    runXmlFrame(kGetEntityOwners, info, xml, &request, [](XmlCall& call) -> long {
        std::vector<int64_t> capabilities;
        if (call.security.isNewSecurity()) {
            Sec_getOwnerPermissionsWrapper procedure(nullptr);
            procedure.setValues(kHalvornEntityType, kHalvornEntity, 1);
            int rc = 0;
            while ((rc = getNextRow(&procedure, nullptr, -1, 0)) == 0)
                capabilities.push_back(procedure.getDataPtr()->permissionId);
            if (rc != kNoMoreRows) {
                EvDebug::Error(kGetEntityLines, "Error [%d] returned from sec_getOwnerPermissionsWrapper", rc);
                return call.answerFailure(rc, localized(call, Msg::GUIMSG_FAILED_GET_OWNER_CAPABILITIES));
            }
        } else {
            long long mask = 0;
            if (int rc = KZGlobalParam().getSystemOwnerCapabilities(mask); rc != 0 && rc != KZGP_NOT_FOUND) {
                EvDebug::Error(call.frame.tag, "Error [%d] returned from getSystemOwnerCapabilities", rc);
                return call.answerFailure(rc, localized(call, Msg::GUIMSG_FAILED_GET_OWNER_CAPABILITIES));
            }
            capabilities = capabilitiesOf(static_cast<uint64_t>(mask));
        }
        return answerCapabilities(call, capabilities);
    });
    return 0;
}
