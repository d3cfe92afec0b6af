// The console's file-system replication request: the replication flag of a
// subclient, the modification of a replication, or the set-up of a new one
// (its subclient, pair, store and start).

#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXPath.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/security/EvSecurityCheck.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/FsBlrRequest.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "setBlockLevelReplicationReq";
constexpr unsigned long kLocalHalvorn = 2;
constexpr unsigned long kFileSystemAgent = 33;
constexpr unsigned long kDefaultInstance = 1;
constexpr int64_t kFlagOn = 1, kFlagOff = 2, kModify = 3;

using Request = EVGui::SetBlockLevelReplicationRequest;
using Response = EVGui::SetBlockLevelReplicationResp;
namespace Fields = EVGui::SetBlockLevelReplicationRequestFields;
namespace Answer = EVGui::SetBlockLevelReplicationRespFields;

int encodeAnswer(long code, const std::string& text, std::string& xml) {
    Response response;
    response.setint64(Answer::errorCode, code);
    if (!text.empty()) response.setstring(Answer::errorText, text);
    return response.serialize(xml, false);
}

constexpr auto kSetBlockLevelReplication = XmlFrame::ownResponse(kTag, encodeAnswer)
                                               .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem,
                                                     Common::RegisterSubsystem, BlockReplication::RegisterSubsystem)
                                               .lines(kErrorLines);

unsigned long subclientIdOf(Request& request) {
    auto* entity = fsblr::childOf<KzEntities::SubClientEntity>(request, Fields::subclient);
    return entity ? static_cast<uint32_t>(entity->getint64(KzEntities::SubClientEntityFields::subclientId)) : 0;
}

// The caller may manage the subclient of field 5, or where a set-up creates
// one, the source client's file system; a set-up or modification also needs
// the management of the destination client, whose volumes become replicas.
bool mayActOn(XmlCall& call, Request& request, bool needsDestination) {
    EvAlertEx alert;
    alert.setHalvornId(static_cast<long>(kLocalHalvorn), nullptr);
    if (const unsigned long subclientId = subclientIdOf(request)) {
        ApplicationId identity(kLocalHalvorn, subclientId);
        if (identity.getApplicationId() != 0) {
            call.text = "The subclient [" + std::to_string(subclientId) + "] could not be found.";
            EvDebug::Error(kTag, "%s", call.text.c_str());
            return false;
        }
        AppIdInfo ids;
        identity.getAppIdInfo(ids);
        alert.setClientId(static_cast<long>(ids.clientId), nullptr);
        alert.setappTypeId(static_cast<long>(ids.appTypeId), nullptr);
        alert.setInstanceId(static_cast<long>(ids.instanceId), nullptr);
        alert.setBackupsetId(static_cast<long>(ids.backupSetId), nullptr);
        alert.setSubClientId(static_cast<long>(ids.subclientId), nullptr);
    } else {
        alert.setClientId(static_cast<long>(fsblr::clientIdOf(request, Fields::source)), nullptr);
        alert.setappTypeId(static_cast<long>(kFileSystemAgent), nullptr);
        alert.setInstanceId(static_cast<long>(kDefaultInstance), nullptr);
    }
    if (!ValidateSubclientSecurityCheck(call.info, &alert, kTag, "Subclient Properties", &call.text)) return false;
    if (!needsDestination) return true;
    const unsigned long destination = fsblr::clientIdOf(request, Fields::destination);
    if (call.security.canManageClient(call.userId, static_cast<long>(kLocalHalvorn), static_cast<long>(destination)) ==
        1)
        return true;
    call.text = call.security.getResponseString();
    EvDebug::Error(kTag, "%s", call.text.c_str());
    return false;
}

// The answer's status line of the first pair that could not be stored.
const BlrPairInfo* reportFirstFailedPair(const BlrPairList& pairs, Response& response) {
    for (const auto& pair : pairs) {
        if (pair->vmStatus() != BlrPairInfo::kFailed) continue;
        EVGui::BlockReplConfigStatus status;
        status.setint64(EVGui::BlockReplConfigStatusFields::status, pair->vmStatus());
        status.setstring(EVGui::BlockReplConfigStatusFields::errorText,
                         pair->m_vmStatus.getstring(EVGui::VMBlockReplConfigStatusFields::errorText));
        response.setlistobject(Answer::statuses, std::vector<EVGui::BlockReplConfigStatus>{status});
        return pair.get();
    }
    return nullptr;
}

class FsReplication {
public:
    FsReplication(VirtualizationHandlers& manager, XmlCall& call, Request& request, Response& response)
        : m_manager(manager), m_call(call), m_request(request), m_response(response) {}

    long setFlag(bool on) {
        Subclient subclient(subclientIdOf(m_request));
        if (int rc = subclient.setBlockLevelReplicationSC(on)) {
            EvDebug::Error(kTag, "Error[%d] calling setBlockLevelReplicationSC()", rc);
            return m_call.fail("Could not save block replication property for the subclient.");
        }
        return 0;
    }

    long modify() {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (long rc = tran.start()) {
            EvDebug::Error(
                kTag,
                "Error while modifying Tessomir I/O backup subclients. Start transaction failed, error code: "
                "[%d]",
                static_cast<int>(rc));
            return m_call.fail("Tessomir I/O pair cannot be modified. Unable to start DB transaction.");
        }
        const unsigned long subclientId = subclientIdOf(m_request);
        App::SubClientInfo info;
        info.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
            ->setint64(KzEntities::SubClientEntityFields::subclientId, static_cast<int64_t>(subclientId));
        if (std::string failure = storeSettings(subclientId, tran); !failure.empty()) {
            tran.rollback();
            return m_call.fail(failure);
        }
        BlrPairList pairs;
        if (m_manager.GetFSBlrPairsInfo(m_call.info, m_request, info, pairs) != 0) {
            tran.rollback();
            EvDebug::Error(kTag, "%s", "Invalid Tessomir I/O recovery option xml");
            return m_call.fail("Couldn't modify replication pair due to invalid options");
        }
        if (!commit(tran, "Tessomir I/O pair cannot be modified.")) return 1;
        m_manager.StopBLRPairs(pairs);
        m_manager.PopulateBlrPairs(pairs);
        reportFirstFailedPair(pairs, m_response);
        m_manager.StartBLRPairs(pairs);
        return 0;
    }

    long setUp() {
        if (!m_request.isSet(Fields::recoveryOptions)) {
            EvDebug::Error(kTag, "%s", "Subclient Block level replication XML is not set");
            return m_call.fail("Subclient Block level replication XML is not set");
        }
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (long rc = tran.start()) {
            EvDebug::Error(kTag,
                           "Error while creating Tessomir I/O backup subclients. Start transaction failed, error code: "
                           "[%d]",
                           static_cast<int>(rc));
            return m_call.fail(
                "Tessomir I/O pair cannot be created at this moment. Check VoVizu.log for more information");
        }
        App::SubClientInfo created;
        std::string errorText;
        if (!m_manager.CreateFSBLRSubclients(kLocalHalvorn, &m_request, m_call.userId, created, errorText, tran)) {
            tran.rollback();
            EvDebug::Error(kTag, "%s", "Error while creating Tessomir I/O backup subclients");
            return m_call.fail(errorText.empty() ? "Tessomir I/O backup subclient(s) could not be created. Check "
                                                   "VoVizu.log for more information"
                                                 : errorText);
        }
        // A pair that cannot be built, or a recovery type that builds none,
        // takes the new subclient with it: the creation is rolled back.
        BlrPairList pairs;
        if (m_manager.GetFSBlrPairsInfo(m_call.info, m_request, created, pairs) != 0 || pairs.empty()) {
            tran.rollback();
            EvDebug::Error(kTag, "%s", "Invalid Tessomir I/O recovery option xml");
            return m_call.fail("Couldn't create pairs due to invalid xml");
        }
        if (!commit(tran, "Tessomir I/O pair cannot be created.")) return 1;
        m_manager.PopulateBlrPairs(pairs);
        if (const BlrPairInfo* failed = reportFirstFailedPair(pairs, m_response)) {
            const auto subclientId = static_cast<unsigned long long>(failed->m_pair.subclientId);
            EvDebug::Error(kTag, "Failed to populate BLR pairs. Cleaning up the BLR subclient [%d]",
                           failed->m_pair.subclientId);
            m_manager.DeleteDanglingBlrSubclients(
                pairs, {{failed->m_pair.sourceGuid.toString(), subclientId}}, static_cast<long>(m_call.userId),
                static_cast<unsigned long long>(
                    EvReturnData::returnLocaleId(static_cast<long long>(m_call.info->requestValue()))),
                m_call.transaction());
            return 0;
        }
        m_manager.StartBLRPairs(pairs);
        return 0;
    }

private:
    // The content, recovery options and volume pairs of a modification in
    // `tran`; the failure's text, empty when all were stored.
    std::string storeSettings(unsigned long subclientId, DBtran& tran) {
        SubclientConf subclient(subclientId);
        // The volumes as the set-up wrote them, so that a volume is never held twice.
        BackupContent paths;
        for (const Common::BLRFSVolumePair& pair : fsblr::volumePairs(m_request)) {
            std::string path = pair.getstring(Common::BLRFSVolumePairFields::sourcePath);
            FXPath::RemoveTrailingDelimiter(path);
            paths.addToContent(path);
        }
        BackupContent stored;
        int rc = subclient.getFiles(stored, &tran);
        if (rc == 0) rc = subclient.addToFiles(paths, &tran);
        if (rc) {
            EvDebug::Debug(kTag, "Error setting the content to new BLR subclient, error string: [%s]",
                           subclient.getErrorString(rc).c_str());
            return "The replication subclient was not updated: its content could not be stored.";
        }
        if (m_request.isSet(Fields::recoveryOptions) && (rc = subclient.setBlockLevelReplicationRecoveryOptionsXML(
                                                             m_request.getstring(Fields::recoveryOptions), &tran))) {
            EvDebug::Debug(kTag,
                           "Error writing property setBlockLevelReplicationRecoveryOptionsXML, error string: [%s]",
                           subclient.getErrorString(rc).c_str());
            return "The replication subclient was not updated: its recovery options could not be stored.";
        }
        if (m_request.isSet(Fields::volumePairs) &&
            (rc = subclient.setBLRVolumePairs(fsblr::volumePairsText(m_request), &tran))) {
            const std::string reason = subclient.getErrorString(rc);
            EvDebug::Debug(kTag, "Failed to set the source to destination volume pair mapping, error string: [%s]",
                           reason.c_str());
            return "Failed to set the source to destination volume pair mapping. Error [" + reason + "]";
        }
        subclient.update(&tran);
        return std::string();
    }

    bool commit(FrameTransaction& tran, const char* failure) {
        if (tran.commit() == 0) return true;
        EvDebug::Error(kTag, "The transaction could not be committed: %s", tran.errorText().c_str());
        m_call.fail(std::string(failure) + " " + tran.errorText());
        return false;
    }

    VirtualizationHandlers& m_manager;
    XmlCall& m_call;
    Request& m_request;
    Response& m_response;
};

}  // namespace

long VirtualizationHandlers::setBlockLevelReplicationReq(MessageInfo* info, std::string& xml) {
    Request request;
    const long answered = runXmlFrame(kSetBlockLevelReplication, info, xml, &request, [&](XmlCall& call) -> long {
        const int64_t operation = request.isSet(Fields::operationType) ? request.getint64(Fields::operationType) : 0;
        const bool flagPath = operation == kFlagOn || operation == kFlagOff;
        if (!mayActOn(call, request, !flagPath)) return 1;
        Response response;
        response.setint64(Answer::errorCode, 0);
        FsReplication replication(*this, call, request, response);
        const long result = flagPath               ? replication.setFlag(operation == kFlagOn)
                            : operation == kModify ? replication.modify()
                                                   : replication.setUp();
        if (result != 0) return result;
        return call.respond(response);
    });
    // Every road's answer, a failure's too.
    return loggedAnswer(kSetBlockLevelReplication, answered, xml);
}
