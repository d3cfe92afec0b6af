// Out-of-band resynchronisation of a replication pair or of a whole set:
// the requested state stored when it changes, and the set's client asked to
// prepare when it becomes 1. Starting one needs every visible pair of the
// target new or stopped. The answer is always a generic response.

#include "catalogue/messages/Topology.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZFLRClientApi.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>

namespace {

namespace Req = EVGui::CDROutOfBandSyncReqFields;

constexpr const char* kTag = "EvAppMgr::onMsgCDROutOfBandSyncReq";
constexpr unsigned long kHalvorn = 2;
constexpr unsigned long kReplicationAgent = 84;
constexpr long kFailed = 1;
constexpr int64_t kStartSync = 1;
constexpr int kPairNew = 0, kPairStopped = 6;
constexpr int kServiceBusy = 0x9000011;
constexpr unsigned long kServiceBusyText = 0x9000058;
constexpr const char* kStoreFailed = "DB Error while trying to disable activity on Pair";

// A text that does not decode leaves every field 0: an invalid request.
constexpr auto kOutOfBandSync = XmlFrame::generic(kTag).readsUndecoded();

class OutOfBandSync {
public:
    OutOfBandSync(XmlCall& call, const EVGui::CDROutOfBandSyncReq& request)
        : m_call(call),
          m_syncType(request.getint64(Req::syncType)),
          m_setId(static_cast<unsigned long>(request.getint64(Req::setId))),
          m_pairId(static_cast<unsigned long>(request.getint64(Req::pairId))) {}

    long run() {
        std::list<unsigned long> targets;
        if (m_pairId != 0) {
            targets.push_back(m_pairId);
        } else if (m_setId != 0) {
            std::list<std::string> names;
            if (ClientApplicationList::getSubclientList(targets, names, kReplicationAgent, m_setId, nullptr,
                                                        ClientApplicationList::kListDeleted) != 0) {
                EvDebug::Error(kTag, "%s", "Get Replication Pair List Failed\n");
                return m_call.answerFailure(kFailed, kStoreFailed);
            }
        } else {
            EvDebug::Error(kTag, "Invalid request. repsetid : [%d]\n", static_cast<int>(m_setId));
            return m_call.answerFailure(kFailed, "Invalid request");
        }
        EvDebug::DebugLvl(kTag, 6, "CDROutOfBandSyncReq was requested for repset [%d], pair [%d], SyncType [%d]",
                          static_cast<int>(m_setId), static_cast<int>(m_pairId), static_cast<int>(m_syncType));
        if (!rightsGranted()) {
            const std::string refusal = m_call.security.getResponseString();
            EvDebug::Error(kTag, "%s", refusal.c_str());
            return m_call.answerFailure(kFailed, refusal);
        }
        if (m_syncType == kStartSync && !targetsIdle(targets))
            return m_call.answerFailure(kFailed, m_call.event.evPrintf(Msg::GUIMSG_CDR_CANNOT_ENABLE_OUT_OF_BAND_SYNC));
        if (m_pairId != 0) {
            FileReplicationSubClient pair(m_pairId);
            return store(pair);
        }
        FileReplicationBackupSet set(m_setId);
        return store(set);
    }

private:
    // The operation right on the target; its client is the one asked to
    // prepare.
    bool rightsGranted() {
        unsigned long setId = m_setId;
        if (m_pairId != 0) {
            ApplicationId pair(kHalvorn, m_pairId);
            AppIdInfo info;
            pair.getAppIdInfo(info);
            setId = static_cast<unsigned long>(info.backupSetId);
            m_client = static_cast<unsigned long>(info.clientId);
        } else {
            BackupSet set(m_setId);
            set.lookup(nullptr);
            set.getClientIdForBackupSet(m_client);
        }
        return m_client != 0 && m_call.security.canManageOperation(
                                    m_call.userId, kHalvorn, static_cast<long>(m_client), kReplicationAgent,
                                    KZ_DEFAULT_INSTANCE_ID, static_cast<long>(setId), static_cast<long>(m_pairId)) == 1;
    }

    // Whether every visible pair of the list is new or stopped; every pair
    // is read.
    static bool targetsIdle(const std::list<unsigned long>& targets) {
        bool idle = true;
        for (unsigned long id : targets) {
            FileReplicationSubClient pair(id);
            if (!pairMarksOf(pair).visible()) continue;
            int state = 0;
            if (pair.getPairState(state) != 0) {
                EvDebug::Error(kTag, "%s", "OnMsgReplicationPairAction Failed: Unable to check pair state.");
                continue;
            }
            if (state != kPairNew && state != kPairStopped) idle = false;
        }
        return idle;
    }

    template <class Entity>
    long store(Entity& entity) {
        int stored = 0;
        if (entity.getOutOfBandSyncState(stored) != 0) stored = 0;
        if (stored == m_syncType) return m_call.respondGeneric();
        if (entity.setOutOfBandSyncState(static_cast<int>(m_syncType)) != 0)
            return m_call.answerFailure(kFailed, kStoreFailed);
        if (m_syncType == kStartSync) return prepare();
        return m_call.respondGeneric();
    }

    long prepare() {
        char host[256] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(m_client), host);
        KZFLRClientApi client(host, m_client);
        const int error = client.FLRPrepareForOutOfBandSync(m_setId, m_pairId, 0);
        if (error == 0) {
            EvDebug::DebugLvl(kTag, 6, "%s", "FLRPrepareForOutOfBandSync was successful");
            return m_call.respondGeneric();
        }
        EvDebug::Error(kTag, "Errorcode [%lu] returned from FLRPrepareForOutOfBandSync ",
                       static_cast<unsigned long>(error));
        const unsigned long text = error == kServiceBusy ? kServiceBusyText : static_cast<unsigned long>(error);
        return m_call.answerFailure(error, m_call.event.evPrintf(text));
    }

    XmlCall& m_call;
    int64_t m_syncType;
    unsigned long m_setId, m_pairId;
    unsigned long m_client = 0;
};

}  // namespace

long TopologyHandlers::onMsgCDROutOfBandSyncReq(MessageInfo* info, std::string& xml) {
    EVGui::CDROutOfBandSyncReq request;
    runXmlFrame(kOutOfBandSync, info, xml, &request,
                [&](XmlCall& call) -> long { return OutOfBandSync(call, request).run(); });
    return 0;
}

long TopologyHandlers::onMsgGetGetClientProp(std::string&) { return 0; }

long TopologyHandlers::onMsgGetGetClientPropForClient(std::string&) { return 0; }
