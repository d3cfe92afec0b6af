// The console's VM replication request: the replication flag of a parent
// virtual-server subclient turned on or off, or the replication of the VMs
// of a task set up: their subclients made in one transaction, their pairs
// found, stored and started, and the subclients without a working pair
// deleted again.

#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "setVMBlockLevelReplicationReq";
constexpr unsigned long kLocalHalvorn = 2;
constexpr int64_t kFlagOn = 1, kFlagOff = 2;
constexpr const char* kNotCreatedText =
    "Tessomir I/O backup subclient(s) could not be created. Check VoVizu.log for more information";

namespace Req = EVGui::SetVMBlockLevelReplicationReqFields;
namespace Resp = EVGui::SetVMBlockLevelReplicationRespFields;

using CreatedSubclients = std::vector<std::pair<std::string, unsigned long>>;

// The answer with its code (field 2) and, when not empty, its text (field 3).
EVGui::SetVMBlockLevelReplicationResp replicationAnswer(long code, const std::string& text) {
    EVGui::SetVMBlockLevelReplicationResp response;
    response.setint64(Resp::errorCode, code);
    if (!text.empty()) response.setstring(Resp::errorText, text);
    return response;
}

int encodeReplicationAnswer(long code, const std::string& text, std::string& xml) {
    return replicationAnswer(code, text).serialize(xml, false);
}

constexpr XmlFrame kReplicationRequest = blrConsoleFrame(kTag, EVGui::RegisterSubsystem, TMMsg::RegisterSubsystem,
                                                         ownAnswerFailure, encodeReplicationAnswer);

long failWith(XmlCall& call, const std::string& logLine, const std::string& text) {
    call.event.Error(kTag, "%s", logLine.c_str());
    return call.fail(text);
}

long failWith(XmlCall& call, const char* text) { return failWith(call, text, text); }

long setReplicationFlag(XmlCall& call, unsigned long subclientId, bool on) {
    VirtualServerSubclientConfiguration configuration(0);
    configuration.setSubclientId(subclientId);
    if (int rc = configuration.setVMBlockLevelReplication(on, nullptr)) {
        call.event.Error(kTag, "Error[%d] calling setVMBlockLevelReplication()", rc);
        return call.fail(std::string("Could not save block replication property for the subclient."));
    }
    return call.respondGeneric();
}

// The plan-mode target of field 7 when its subclient entity is set, else null.
App::SubClientInfo* planTarget(EVGui::SetVMBlockLevelReplicationReq& request) {
    auto* target = request.getObjectAccessor<App::SubClientInfo>(false, Req::subClientInfo);
    return target && target->isSet(App::SubClientInfoFields::subClientEntity) ? target : nullptr;
}

// May the caller manage the backup set that plan mode creates in? 0, else
// the call failed with the refusal.
long refuseUnmanagedBackupSet(XmlCall& call, App::SubClientInfo& target) {
    namespace E = KzEntities::SubClientEntityFields;
    auto* entity =
        target.getObjectAccessor<KzEntities::SubClientEntity>(false, App::SubClientInfoFields::subClientEntity);
    const auto id = [&](const FkField& field) {
        return static_cast<long>(static_cast<uint32_t>(entity->getint64(field)));
    };
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(static_cast<long>(kLocalHalvorn), nullptr);
    alert.setClientId(id(E::clientId), nullptr);
    alert.setappTypeId(id(E::appTypeId), nullptr);
    alert.setInstanceId(id(E::instanceId), nullptr);
    alert.setBackupsetId(id(E::backupSetId), nullptr);
    std::string refusal;
    if (backupSetSecurityCheck(call.info, &alert, kTag, "Subclient Properties", &refusal)) return 0;
    return call.fail(refusal);
}

// The pairs of the new subclients: found, stored, the failed ones answered,
// the subclients without a working pair deleted, the others started.
long configurePairs(VirtualizationHandlers& manager, XmlCall& call, const std::string& task,
                    const CreatedSubclients& created) {
    const std::vector<std::pair<std::string, unsigned long long>> subclients(created.begin(), created.end());
    const unsigned long long localeId = EvReturnData::returnLocaleId(static_cast<long long>(call.info->requestValue()));
    BlrPairList pairs;
    if (manager.GetBlrPairsInfo(call.info, task, created, pairs) != 0) {
        manager.DeleteDanglingBlrSubclients(BlrPairList(), subclients, static_cast<long>(call.userId), localeId,
                                            call.transaction());
        return failWith(call, "Invalid Tessomir I/O recovery option xml", "Couldn't create pairs due to invalid xml");
    }
    manager.PopulateBlrPairs(pairs);
    std::vector<EVGui::VMBlockReplConfigStatus> failed;
    for (const auto& pair : pairs)
        if (pair->vmStatus() == BlrPairInfo::kFailed) failed.push_back(pair->m_vmStatus);
    manager.DeleteDanglingBlrSubclients(pairs, subclients, static_cast<long>(call.userId), localeId,
                                        call.transaction());
    manager.StartBLRPairs(pairs);
    EVGui::SetVMBlockLevelReplicationResp response = replicationAnswer(0, std::string());
    if (!failed.empty()) response.setlistobject(Resp::failedPairs, failed);
    return call.respond(response);
}

long setUpReplication(VirtualizationHandlers& manager, XmlCall& call, EVGui::SetVMBlockLevelReplicationReq& request,
                      unsigned long subclientId) {
    const std::string task = request.getstring(Req::task);
    App::SubClientInfo target;
    unsigned long creationParent = subclientId;
    if (App::SubClientInfo* plan = planTarget(request)) {
        if (long refused = refuseUnmanagedBackupSet(call, *plan)) return refused;
        target = *plan;
        creationParent = 0;
    }
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    if (long rc = tran.start())
        return failWith(call,
                        "Error while creating Tessomir I/O backup subclients. Start transaction failed, error code: [" +
                            std::to_string(rc) + "]",
                        "Tessomir I/O pair cannot be created at this moment. Check VoVizu.log for more information");
    // The stored task is compared inside the transaction, which orders the
    // requests for one parent: a second one sees what the first did.
    VirtualServerSubclientConfiguration parent(0);
    parent.setSubclientId(subclientId);
    std::string stored;
    if (parent.getVMBlockLevelReplicationRestoreXML(stored, tran) != 0) stored.clear();
    if (stored == task) {
        tran.rollback();
        return call.respond(replicationAnswer(0, std::string()));
    }
    CreatedSubclients created;
    std::string errorText;
    if (!manager.CreateBLRSubclients(kLocalHalvorn, creationParent, call.userId, task, target, created, errorText,
                                     tran)) {
        tran.rollback();
        return failWith(call, "Error while creating Tessomir I/O backup subclients",
                        errorText.empty() ? kNotCreatedText : errorText);
    }
    if (tran.commit() != 0)
        return failWith(call, "Error while creating Tessomir I/O backup subclients: " + tran.errorText(),
                        kNotCreatedText);
    return configurePairs(manager, call, task, created);
}

}  // namespace

long VirtualizationHandlers::setVMBlockLevelReplicationReq(MessageInfo* info, std::string& xml) {
    EVGui::SetVMBlockLevelReplicationReq request;
    const long result = runXmlFrame(kReplicationRequest, info, xml, &request, [&](XmlCall& call) -> long {
        const auto subclientId = static_cast<int32_t>(request.getint64(Req::subclientId));
        call.event.DebugLvl(kTag, 10, "received request for subclient[%d] ", subclientId);
        if (!request.isSet(Req::subclientId)) return failWith(call, "Subclient ID is not set");
        if (subclientId <= 0) {
            call.event.Error(kTag, "Subclient id [%d] is invalid", subclientId);
            return call.fail(std::string("Subclient id is invalid"));
        }
        EvAlertEx alert;
        if (long refused = refuseUnmanagedSubclient(call, static_cast<unsigned long>(subclientId), alert))
            return refused;
        const int64_t operation = request.isSet(Req::operationType) ? request.getint64(Req::operationType) : 0;
        if (operation == kFlagOn || operation == kFlagOff)
            return setReplicationFlag(call, static_cast<unsigned long>(subclientId), operation == kFlagOn);
        if (!request.isSet(Req::task)) return failWith(call, "Subclient Block level replication XML is not set");
        return setUpReplication(*this, call, request, static_cast<unsigned long>(subclientId));
    });
    return loggedAnswer(kReplicationRequest, result, xml);
}
