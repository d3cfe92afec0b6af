#pragma once
// The replication-pair request: the walk of its items, the checks of the
// submitted pairs against the live pairs of both clients, and the writes.
// One object per request, made and run by EvAppMgr::onMsgSetReplicationPairs.

#include "catalogue/ReplyCode.h"
#include "framework/LegacyFrame.h"
#include "platform/base/TPathCache.h"
#include "platform/entity/replication/DataPairConflict.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZSVCClientSession.h"

#include <cstdint>
#include <string>
#include <vector>

class TopologyHandlers;

// One pair of the request: submitted (in item order) or found below a
// submitted source path by the mount-point detection.
struct RequestedPair {
    uint64_t id = 0;
    uint32_t operation = 0;
    int storedState = 0;
    std::string source, destination;
    uint32_t requestState = 0;
    unsigned long addedByUser = 0;
    bool sourceIsMountPoint = false, sourceIsChildOfMountPoint = false;
    bool destinationIsMountPoint = false, destinationIsChildOfMountPoint = false;
    std::string sourceMountPoint, destinationMountPoint;
    // Empty: the pair is dropped.
    std::string effectiveSource;
    std::string sourceGuid, destinationGuid;
    unsigned long sourceEvent = 0, destinationEvent = 0;
};

// A live pair of the source client, or one replicating to the destination.
struct LivePair {
    std::string path;
    bool isMountPoint = false;
    std::string volumeKey;
    std::string setName;
    unsigned long setId = 0;
    unsigned long pairId = 0;
};

// A conflict to report: the record and the pair's paths in the reply.
struct ReportedConflict {
    DataPairConflict conflict;
    std::string source, destination;
};

// A notice of the checks: its header and the lines, within 4103 characters.
class PairNotice {
public:
    static constexpr size_t kCapacity = 4103;
    void start(std::string header) { m_text = std::move(header), m_lines = 0; }
    void addLine(const std::string& line);
    bool hasLines() const { return m_lines > 0; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    size_t m_lines = 0;
};

class ReplicationPairRequest {
public:
    // The reply of success and of conflict reports.
    static constexpr unsigned long kPairReply = ReplyCode::InstalledAgentCheck;

    ReplicationPairRequest(TopologyHandlers& manager, LegacyCall& call);
    void run();

private:
    enum class Outcome { Go, Ended };

    // The walk.
    Outcome walk();
    Outcome onItem(uint32_t id, const char* data, uint32_t length);
    bool rightsGranted();
    // Whether the set is one of the source client's sets of the agent.
    bool setOfClient() const;
    Outcome readSet(uint32_t setId);
    Outcome applyOption(uint32_t id, uint32_t value);
    Outcome deletePair(uint64_t pairId);
    Outcome receivePath(bool source, const char* data, uint32_t length);
    Outcome pairsFromLists();

    // The checks (ReplicationPairChecks.cpp).
    Outcome inventory();
    Outcome inventorySets(unsigned long clientId, bool destinationSide);
    void mountPointFlags();
    std::vector<KZSVCClientVolumeInfo> volumesOf(unsigned long clientId, const std::string& hostName);
    void detectedPairs();
    Outcome volumeGuids();
    Outcome destinationOverlap();
    Outcome sameVolume();
    Outcome sourceNesting();
    Outcome guidErrors();
    Outcome entityConflicts();
    std::string volumeKey(unsigned long clientId, const std::string& guid) const;
    std::string noticeLine(unsigned long messageId, const std::string& first, const std::string& second,
                           const std::string& third);
    void conflictReply(std::vector<ReportedConflict>& conflicts, bool entityTest);

    // The writes.
    Outcome writePairs();
    Outcome writePair(RequestedPair& pair);
    void answerSuccess();
    void notifyClient();

    Outcome refuse(unsigned long messageId);
    Outcome refuseWith(unsigned long status, const std::string& text);

    TopologyHandlers& m_manager;
    LegacyCall& m_call;
    EvEvent& m_event;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;

    uint32_t m_agentType = 0;
    uint32_t m_sourceClient = 0, m_setId = 0;
    int m_destinationClient = 0;
    bool m_unixDestination = false, m_workstationPolicy = false, m_autoDetect = false;
    std::string m_sourceHost, m_destinationHost;
    uint64_t m_changeFlags = 0;
    bool m_notify = false;

    uint32_t m_operation = 0;
    uint64_t m_lastPairId = 0;
    bool m_rightsChecked = false;
    uint32_t m_checkedClient = 0, m_checkedSet = 0;

    uint32_t m_status = 1;
    std::string m_statusText;
    PairNotice m_childNotice, m_changedNotice, m_overlapNotice;

    std::vector<uint64_t> m_pairIds;
    std::vector<uint32_t> m_operations;
    std::vector<int> m_states;
    std::vector<std::string> m_sources, m_destinations, m_appLists;
    std::vector<uint32_t> m_requestStates;
    bool m_sourceReceived = false;

    TPathCache m_sourcePaths;
    std::vector<KZSVCClientVolumeInfo> m_sourceVolumes;
    std::vector<RequestedPair> m_pairs;
    std::vector<LivePair> m_liveSources, m_liveDestinations;
    unsigned m_created = 0;
};
