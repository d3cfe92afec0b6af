// The checks of the replication-pair request: the live pairs of both
// clients, the volume GUIDs of the submitted paths, destination overlap,
// source and destination on one volume, source nesting, GUID errors and the
// replication set's own conflict test.

#include "Db/Cursor/GetFLRSrcClientsForDestClient.h"
#include "catalogue/AppType.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Replication.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/RequestPairState.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationPairs.h"
#include "platform/event/EvExternal.h"
#include "platform/settings/KZGlobalParam.h"
#include "topology/ReplicationPairRequest.h"
#include "topology/TopologyHandlers.h"

#include <strings.h>
#include <cstring>
#include <list>

namespace {

// Each check here either returns Go or sends the reply itself and returns Ended, so the caller of
// an Ended check must stop and answer nothing more. inventory() loads the live pairs of both
// clients, and volumeGuids() adds GUIDs and event numbers to the submitted pairs; the comparisons
// after them rely on that data. sourceNesting() settles effectiveSource, and guidErrors() and
// entityConflicts() skip a pair whose effectiveSource is empty, so it has to run before them.
// Paths are compared as text and volumes by a key of client id and GUID.
constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationPairs";
// These go out as the reply's status, which sets the two path conflicts apart from the plain
// refusals that answer with status 0.
constexpr unsigned long kChildConflictStatus = 17, kOverlapStatus = 18;
constexpr uint32_t kAdd = 1, kUpdate = 3;
constexpr uint64_t kSameVolumeKind = 3, kReportedKind = 1, kEntityTestKind = 1;
constexpr uint64_t kVolumeConflictCode = 1002;
constexpr size_t kConflictTextMax = 1023;

// Takes off one trailing separator at most: "D:\Data\" becomes "D:\Data" and "D:\" becomes "D:".
// isAncestor() needs this form, because it expects the separator right after the ancestor's last
// character.
std::string trimmed(std::string path, char separator) {
    if (!path.empty() && path.back() == separator) path.pop_back();
    return path;
}

// The sizes are compared first, so strncasecmp covers both strings in full and a mere prefix does
// not count as equal.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Whether `ancestor` lies above `path`: a case-insensitive prefix followed by a separator.
bool isAncestor(const std::string& ancestor, const std::string& path, char separator) {
    // "D:\Data" lies above "D:\Data\x" because character 7 is the separator, but not above
    // "D:\Database", where it is a letter. The size test also keeps that index inside the path,
    // and equal paths give false, which is why callers test equality apart.
    return !ancestor.empty() && path.size() > ancestor.size() &&
           strncasecmp(ancestor.data(), path.data(), ancestor.size()) == 0 && path[ancestor.size()] == separator;
}

// N is deduced from the array, so this works for fixed-size fields and not for pointers. Text of N
// or more characters is cut to N - 1.
template <size_t N>
void copyField(char (&field)[N], const std::string& text) {
    std::strncpy(field, text.c_str(), N - 1);
    // strncpy writes no terminator when the text fills the space it is given, so the last byte is
    // set here.
    field[N - 1] = '\0';
}

// The buffer starts zeroed, so a lookup that writes nothing yields an empty name.
std::string setNameOf(unsigned long setId) {
    char name[256] = {};
    EvExternal(0).getBackupSetName(static_cast<int>(setId), name);
    return name;
}

}  // namespace

// GUIDs are compared together with their client, so equal GUIDs on clients 5 and 8 give "5:G" and
// "8:G" and do not match.
std::string ReplicationPairRequest::volumeKey(unsigned long clientId, const std::string& guid) const {
    return std::to_string(clientId) + ":" + guid;
}

std::string ReplicationPairRequest::noticeLine(unsigned long messageId, const std::string& first,
                                               const std::string& second, const std::string& third) {
    // The three texts are streamed into the event before evPrintf formats the message, so their
    // order matters. Callers pass the path and the set name in different orders for different
    // messages.
    m_event << first.c_str() << second.c_str() << third.c_str();
    return m_event.evPrintf(messageId);
}

// The source client is read with its own pairs, then each client the cursor returns for the
// destination is read for the pairs that replicate there. Any set list that cannot be read ends
// the request, since the later checks would miss conflicts.
ReplicationPairRequest::Outcome ReplicationPairRequest::inventory() {
    if (inventorySets(m_sourceClient, false) == Outcome::Ended) return Outcome::Ended;
    GetFLRSrcClientsForDestClient sources(nullptr);
    sources.setValues(m_destinationClient);
    std::vector<unsigned long> clients;
    int count = 0;
    // The cursor is read to its end before any sets are queried; a result of 0 means that a row
    // was fetched.
    while (getNextRow(&sources, &count, 0, 0) == 0)
        clients.push_back(static_cast<unsigned long>(sources.getDataPtr()->clientId));
    for (unsigned long client : clients)
        if (inventorySets(client, true) == Outcome::Ended) return Outcome::Ended;
    return Outcome::Go;
}

// The live pairs of the client's sets: its source pairs, or its pairs that
// replicate to the request's destination.
ReplicationPairRequest::Outcome ReplicationPairRequest::inventorySets(unsigned long clientId, bool destinationSide) {
    std::list<unsigned long> setIds, flags;
    std::list<std::string> setNames;
    if (const int status = ClientApplicationList::getBackupSetList(setIds, setNames, flags, clientId, m_agentType,
                                                                   KZ_DEFAULT_INSTANCE_ID, nullptr, 1)) {
        EvDebug::Error(kTag, destinationSide ? "Error [%d]" : "ErrorCode [%d]", status);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    // The ids and names are parallel lists. Both iterators advance in the loop header, so a set
    // skipped by continue does not shift the names of those after it.
    auto name = setNames.begin();
    for (auto setId = setIds.begin(); setId != setIds.end(); ++setId, ++name) {
        FileReplicationBackupSet set(*setId);
        bool deleted = false, hidden = false;
        int destination = 0;
        // One unreadable set is logged and passed over, while a failure to list sets or pairs
        // refuses the whole request.
        if (set.lookup() != 0) {
            EvDebug::Error(kTag, "%s", "Backupset lookup failed.");
            continue;
        }
        if (destinationSide && set.getDestinationHostId(destination) != 0) {
            EvDebug::Error(kTag, "%s", "getDestinationHostId lookup failed.");
            continue;
        }
        // A mark that is not stored is not set.
        if ((destinationSide && destination != m_destinationClient) || (set.isDeleted(deleted) == 0 && deleted) ||
            (set.isHidden(hidden) == 0 && hidden))
            continue;
        std::list<unsigned long> pairIds;
        std::list<std::string> pairNames;
        if (ClientApplicationList::getSubclientList(pairIds, pairNames, m_agentType, *setId, nullptr, 1) != 0) {
            EvDebug::Error(kTag, "%s", "Get Replication Pair List Failed\n");
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        for (unsigned long pairId : pairIds) {
            if (!isVisiblePair(pairId)) continue;
            FileReplicationSubClient pair(pairId);
            LivePair live{{}, false, {}, *name, *setId, pairId};
            std::string guid;
            // The reads stop at the first failure, and a pair not read in full is left out. A
            // source pair must also have a path; a destination pair may have an empty one, because
            // destinationOverlap() can still match a mount point by its volume.
            const bool read = destinationSide
                                  ? pair.getIsDestMountPoint(live.isMountPoint) == 0 &&
                                        pair.getdestPath(live.path) == 0 && pair.getDestinationGUID(guid) == 0
                                  : pair.getIsMountPoint(live.isMountPoint) == 0 && pair.getsrcPath(live.path) == 0 &&
                                        !live.path.empty() && pair.getSourceGUID(guid) == 0;
            if (!read) continue;
            // On the destination side clientId is the client that replicates to the destination,
            // but the GUID belongs to the destination's volume, so the key takes the destination
            // client instead.
            live.volumeKey =
                volumeKey(destinationSide ? static_cast<unsigned long>(m_destinationClient) : clientId, guid);
            (destinationSide ? m_liveDestinations : m_liveSources).push_back(std::move(live));
        }
    }
    return Outcome::Go;
}

// The GUIDs come back through globals guarded by volumeGuidCS. The lock is released before each
// call to a client and taken again to read what arrived.
ReplicationPairRequest::Outcome ReplicationPairRequest::volumeGuids() {
    std::vector<std::string> sources, destinations;
    // Both lists keep the order of m_pairs, which lets the final loop match results to pairs by
    // index.
    for (const RequestedPair& pair : m_pairs) sources.push_back(pair.source), destinations.push_back(pair.destination);
    {
        KzCriticalSectionLock guids(&volumeGuidCS);
        globalFlagDestOrSrc = false;
    }
    // For this agent type the source client is not asked. The paths themselves stand in for the
    // GUIDs with zero errors and events, so the count matches and guidErrors() finds no source
    // event.
    if (m_agentType == AppType::FileReplicationKind1090) {
        KzCriticalSectionLock guids(&volumeGuidCS);
        srcGUIDs = sources;
        srcGUIDErrs.assign(sources.size(), 0);
        srcGUIDEvents.assign(sources.size(), 0);
    } else if (!m_manager.getVolumeGUIDsFromClient(false, m_sourceClient, sources)) {
        EvDebug::Error(kTag, "No response from src client [%d] to get GUIDs so cannot process pairs.", m_sourceClient);
        return refuse(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC);
    }
    size_t received = 0;
    {
        KzCriticalSectionLock guids(&volumeGuidCS);
        received = srcGUIDs.size();
        // The flag turns to true once the source count has been taken and before the destination
        // is asked; it was set to false ahead of the source request.
        globalFlagDestOrSrc = true;
    }
    // The results are used by position, so with a missing or extra entry a pair would get another
    // path's GUID.
    if (received != sources.size()) {
        EvDebug::Error(kTag, "srcPaths [%zd] and srcGUIDs [%zd] sizes do not match, so cannot process pairs.",
                       sources.size(), received);
        return refuse(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC);
    }
    if (!m_manager.getVolumeGUIDsFromClient(true, static_cast<unsigned long>(m_destinationClient), destinations)) {
        EvDebug::Error(kTag, "No response from dest client [%d] to get GUIDs so cannot process pairs.",
                       m_destinationClient);
        return refuse(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT);
    }
    // This lock is held to the end of the function, so the destination vectors cannot change under
    // it between the count and the copy.
    KzCriticalSectionLock guids(&volumeGuidCS);
    if (destGUIDs.size() != destinations.size()) {
        EvDebug::Error(kTag, "destPaths [%zd] and destGUIDs [%zd] sizes do not match, so cannot process pairs.",
                       destinations.size(), destGUIDs.size());
        return refuse(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT);
    }
    // From here on the checks read the pair's own copies and need neither the globals nor their
    // lock.
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        m_pairs[i].sourceGuid = srcGUIDs[i], m_pairs[i].sourceEvent = srcGUIDEvents[i];
        m_pairs[i].destinationGuid = destGUIDs[i], m_pairs[i].destinationEvent = destGUIDEvents[i];
    }
    return Outcome::Go;
}

// Looks in both directions, for a live destination above, equal to or below the submitted one.
// Paths on a Unix destination are judged by text alone. Elsewhere a mount point on either side is
// judged by volume, a path starting with two backslashes by text, and other paths by text within
// one volume.
ReplicationPairRequest::Outcome ReplicationPairRequest::destinationOverlap() {
    const char separator = m_unixDestination ? '/' : '\\';
    bool overlap = false;
    for (const RequestedPair& pair : m_pairs) {
        const std::string d = trimmed(pair.destination, separator);
        const std::string key = volumeKey(static_cast<unsigned long>(m_destinationClient), pair.destinationGuid);
        if (!m_unixDestination)
            EvDebug::DebugLvl(kTag, 10, "Searching for parent/child/same dest path as Submitted Dest Path [%s]",
                              d.c_str());
        for (const LivePair& live : m_liveDestinations) {
            // An update would otherwise conflict with its own stored destination.
            if (pair.operation == kUpdate && live.pairId == pair.id) continue;
            const std::string e = trimmed(live.path, separator);
            if (m_unixDestination)
                EvDebug::DebugLvl(kTag, 10, "Dest Path [%s], PairId %lu, existing pairid %d existing dest path %s",
                                  d.c_str(), static_cast<unsigned long>(pair.id), static_cast<int>(live.pairId),
                                  e.c_str());
            bool overlaps = false;
            if (!m_unixDestination && (pair.destinationIsMountPoint || live.isMountPoint)) {
                // A mount point can be reached under unrelated paths, so an equal volume key is
                // enough. A live pair with an empty path counts here only if it is itself a mount
                // point.
                overlaps = (live.isMountPoint || !e.empty()) && live.volumeKey == key;
            } else if (!e.empty() && (m_unixDestination || d.rfind("\\\\", 0) == 0 || live.volumeKey == key)) {
                // A live "E:\Rep" blocks the submitted "E:\Rep\A" through this branch, while a
                // submitted "E:\", trimmed to "E:", is caught by the next one as lying above
                // "E:\Rep".
                if (sameText(e, d) || isAncestor(e, d, separator)) {
                    EvDebug::Debug(kTag, "Parent/ancestor or same destination [%s] already exists.", e.c_str());
                    overlaps = true;
                } else if (isAncestor(d, e, separator)) {
                    EvDebug::Debug(kTag, "Child/descendant of destination [%s] already exists.", e.c_str());
                    overlaps = true;
                }
            }
            if (!overlaps) continue;
            m_overlapNotice.addLine(noticeLine(Msg::GUIMSG_DEST_EXISTS_SPECIFICS, d, live.path, live.setName));
            overlap = true;
            break;
        }
        // A Unix destination is refused with its first overlap. Otherwise the loop goes on and
        // gathers one line for each overlapping pair.
        if (overlap && m_unixDestination) break;
    }
    if (!overlap) return Outcome::Go;
    EvDebug::Debug(kTag, "%s",
                   "Notifying GUI of Disallowing Pairs when submitted destination path is parent/child/same as "
                   "another destination path.");
    return refuseWith(kOverlapStatus, m_overlapNotice.text());
}

// The keys hold the client id, so this can only match when source and destination are the same
// client. All pairs are examined first, and one reply carries every conflict found.
ReplicationPairRequest::Outcome ReplicationPairRequest::sameVolume() {
    std::vector<ReportedConflict> conflicts;
    for (const RequestedPair& pair : m_pairs) {
        const std::string source = volumeKey(m_sourceClient, pair.sourceGuid);
        const std::string destination =
            volumeKey(static_cast<unsigned long>(m_destinationClient), pair.destinationGuid);
        EvDebug::DebugLvl(kTag, 10, "Unique GUIDs: src [ %s ], dst[ %s ]", source.c_str(), destination.c_str());
        if (source != destination) continue;
        EvDebug::Debug(kTag, "%s", "Notifying GUI of GUID conflict within a pair");
        ReportedConflict reported{{}, pair.source, pair.destination};
        reported.conflict.kind = kSameVolumeKind;
        reported.conflict.clientId = m_sourceClient;
        reported.conflict.repSetId = m_setId;
        copyField(reported.conflict.clientName, m_sourceHost);
        copyField(reported.conflict.repSetName, setNameOf(m_setId));
        reported.conflict.code = kVolumeConflictCode;
        conflicts.push_back(reported);
    }
    if (conflicts.empty()) return Outcome::Go;
    conflictReply(conflicts, false);
    return Outcome::Ended;
}

// Leaves in effectiveSource the path to replicate: the submitted one, that of a live source above
// it, or nothing if the pair is to be left out. For each pair the first live pair that matches a
// case decides, and the search stops there.
ReplicationPairRequest::Outcome ReplicationPairRequest::sourceNesting() {
    bool refused = false;
    for (RequestedPair& pair : m_pairs) {
        const std::string s = trimmed(pair.source, '\\');
        const std::string key = volumeKey(m_sourceClient, pair.sourceGuid);
        EvDebug::DebugLvl(kTag, 10, "Searching for parent or child of Submitted Source Path [%s]", s.c_str());
        pair.effectiveSource = s;
        for (const LivePair& live : m_liveSources) {
            const std::string e = trimmed(live.path, '\\');
            if (pair.sourceIsMountPoint) {
                // Trimmed paths of up to three characters, such as "D:", are passed over, so a
                // live drive root does not count as lying inside the mount point. "D:\Data" goes
                // on to the volume comparison.
                if (live.isMountPoint || e.size() <= 3 || live.volumeKey != key) continue;
                EvDebug::Debug(kTag, "Child/descendant [%s] of MP [%s] is already being monitored.", e.c_str(),
                               s.c_str());
                pair.effectiveSource.clear();
                // A pair with no user behind it is dropped quietly through its empty source; one
                // that a user added refuses the request.
                if (pair.addedByUser != 0) {
                    refused = true;
                    m_childNotice.addLine(noticeLine(Msg::GUIMSG_CHILD_OF_MP_SPECIFICS, s, live.setName, live.path));
                }
                break;
            }
            // Under the workstation policy a source that is not a mount point skips the nesting
            // tests and keeps its own path.
            if (m_workstationPolicy || e.empty()) continue;
            if (!live.isMountPoint && isAncestor(e, s, '\\')) {
                EvDebug::Debug(kTag, "Parent/ancestor [%s] is already being monitored.", e.c_str());
                // If the set already replicates the parent or this very source, the pair adds
                // nothing and is dropped. With "D:\Data" live in set 7, submitting "D:\Data\Logs"
                // to set 7 empties the source. Submitting it to set 9 replicates "D:\Data"
                // instead, unless set 9 already has "D:\Data\Logs". The notice line is added in
                // both cases.
                bool ownSource = live.setId == m_setId;
                for (const LivePair& other : m_liveSources)
                    ownSource = ownSource || (other.setId == m_setId && !other.isMountPoint &&
                                              sameText(trimmed(other.path, '\\'), s));
                pair.effectiveSource = ownSource ? std::string() : live.path;
                m_changedNotice.addLine(noticeLine(Msg::GUIMSG_PARENT_SPECIFICS, s, live.path, live.setName));
                break;
            }
            if (!live.isMountPoint && isAncestor(s, e, '\\')) {
                EvDebug::Debug(kTag, "Child/descendant [%s] is already being monitored.", e.c_str());
                pair.effectiveSource.clear();
                // Only the search for this pair stops; the remaining pairs are still examined, so
                // the refusal can list their conflicts too.
                refused = true;
                m_childNotice.addLine(noticeLine(Msg::GUIMSG_CHILD_SPECIFICS, s, live.setName, live.path));
                break;
            }
            // The live mount point holds the submitted folder's volume, so the source widens to
            // the mount path. The length test keeps a bare drive root out of this case.
            if (live.isMountPoint && live.volumeKey == key && s.size() > 3) {
                EvDebug::Debug(kTag, "Parent/ancestor MP [%s] of [%s] is already being monitored.", e.c_str(),
                               s.c_str());
                pair.effectiveSource = live.path;
                m_changedNotice.addLine(noticeLine(Msg::GUIMSG_PARENT_MP_SPECIFICS, s, live.path, live.setName));
                break;
            }
        }
    }
    if (!refused) return Outcome::Go;
    EvDebug::Debug(kTag, "%s", "Notifying GUI of Disallowing Pairs when Child is already monitored.");
    return refuseWith(kChildConflictStatus, m_childNotice.text());
}

// A pair that sourceNesting() left without a source will not be written, so its GUID events are
// ignored.
ReplicationPairRequest::Outcome ReplicationPairRequest::guidErrors() {
    std::vector<ReportedConflict> conflicts;
    for (const RequestedPair& pair : m_pairs) {
        if (pair.effectiveSource.empty() || (pair.sourceEvent == 0 && pair.destinationEvent == 0)) continue;
        EvDebug::Debug(kTag, "%s", "Unable to get GUIDs - see EvMgrC logs on clients.");
        ReportedConflict reported{{}, pair.effectiveSource, pair.destination};
        // The event number serves as the message id. When both sides failed, the source's message
        // is the one shown.
        std::string text = m_event.evPrintf(pair.sourceEvent != 0 ? pair.sourceEvent : pair.destinationEvent);
        if (text.size() > kConflictTextMax) text.resize(kConflictTextMax);
        copyField(reported.conflict.path, text);
        reported.conflict.code = kVolumeConflictCode;
        conflicts.push_back(reported);
    }
    if (conflicts.empty()) return Outcome::Go;
    EvDebug::Debug(kTag, "%s",
                   "Notifying GUI of GUID conflict as determined by AppMgr's "
                   "FileReplicationBackupSet::getFLRconflictGUIDS");
    conflictReply(conflicts, false);
    return Outcome::Ended;
}

ReplicationPairRequest::Outcome ReplicationPairRequest::entityConflicts() {
    int chaining = 0;
    // A setting of 1 skips the test for destinations that are not Unix. A setting that cannot be
    // read counts as off, so the test runs.
    if (!m_unixDestination && KZGlobalParam().getFLRAllowChaining(chaining) == 0 && chaining == 1) return Outcome::Go;
    std::vector<ReportedConflict> conflicts;
    FileReplicationBackupSet set(m_setId);
    for (const RequestedPair& pair : m_pairs) {
        // Updates are not tested here, and neither are pairs left without a source.
        if (pair.effectiveSource.empty() || pair.operation != kAdd) continue;
        DataPairConflict first{}, second{};
        bool conflict = false;
        if (const int status =
                set.doesNewPairConflict(conflict, pair.effectiveSource, pair.destination, first, second)) {
            EvDebug::Error(kTag, "The conflict test of the set failed, error [%d]", status);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        // The test fills two conflict records; the first is reported if it has the reported kind,
        // otherwise the second.
        if (conflict)
            conflicts.push_back({first.kind == kReportedKind ? first : second, pair.effectiveSource, pair.destination});
    }
    if (conflicts.empty()) return Outcome::Go;
    EvDebug::Debug(kTag, "%s",
                   "Notifying GUI of Pair conflict as indicated by AppMgr's "
                   "FileReplicationBackupSet::doesNewPairConflict");
    conflictReply(conflicts, true);
    return Outcome::Ended;
}

// A conflict reply: the failed status with the conflict text, then a record
// per conflict (the entity test's reply names its kind first).
void ReplicationPairRequest::conflictReply(std::vector<ReportedConflict>& conflicts, bool entityTest) {
    const std::string text = m_event.evPrintf(Msg::GUIMSG_FLR_PAIR_CONFLICT);
    m_call.sendReply(kPairReply, [&](LegacyItems& items) {
        // The status item is four zero bytes, a status of 0, followed directly by the text without
        // a terminator.
        std::string record(4, '\0');
        items.addBytes(Item::Status, (record + text).data(), record.size() + text.size());
        if (entityTest) items.addInt(Item::ConflictKind, static_cast<uint32_t>(kEntityTestKind));
        // Shared by address across the calls, so a header sent with one conflict need not be sent
        // again with the next.
        bool headerSent = false;
        for (ReportedConflict& reported : conflicts)
            m_manager.returnConflictsToGUI(reported.conflict, 0, reported.source, reported.destination, &headerSent);
    });
}
