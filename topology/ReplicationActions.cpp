// Replication started, paused, resumed or stopped for whole sets or single
// pairs: the request's groups are checked as a whole first, then each
// group's pairs get their requested state under the replication lock, and
// outside it the source client is asked to act, one call per group.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/LegacyFrame.h"
#include "framework/RequestPairState.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationPairList.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/thread/KzCriticalSection.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::OnMsgReplicationPairAction";
constexpr const char* kStateTag = "EvAppMgr::saveStateChangeInDb";
constexpr unsigned long kHalvorn = 2;
constexpr long kAlertId = 3021, kChangeCondition = 7;
constexpr unsigned long kRefusalComment = 0x5300011A;
// The answer carries one of these. kStatusOk stands unless setStatus replaces it, and a later
// failure replaces an earlier one: a failed state write (0) followed by a failed client call (4)
// is answered as 4.
constexpr uint32_t kStatusOk = 1, kStatusFailed = 0, kStatusOutOfBand = 10, kStatusCallFailed = 4;
// The one out-of-band state that blocks an action. Other values, and a state that cannot be read,
// let the action go on.
constexpr int kOutOfBandBetweenSteps = 1;
constexpr int kPairNew = 0, kPairStopped = 6, kPairState8 = 8;
constexpr uint32_t kPause = 1, kResume = 2;
constexpr size_t kStatusTextMax = 1024, kErrorTextSize = 1024;

// One group of the request: a set, optionally one of its pairs, an action.
struct ActionGroup {
    // A pairId of 0 stands for the whole set. agentType is filled in when the group's end item is
    // read.
    uint32_t setId = 0, pairId = 0, action = 0, agentType = 0;
    // How often each item came in the group. readGroups counts them because a repeated item
    // overwrites the value before it and would otherwise go unnoticed.
    unsigned setItems = 0, pairItems = 0, actionItems = 0;
};

// The writes of one action on a pair, in order.
enum class StateWrite {
    StartPending,
    Paused,
    ResumePending,
    Stopped,
    ForcedStop,
    UsnReset,
    SubState,
    // The same write, logged (the optimized position reset logs it).
    LoggedSubState,
    Plain,
    Optimized
};

struct StateWriteRow {
    StateWrite write;
    // Debug line with the pair id as its one argument; null means the write is not logged.
    const char* line;
    // Completes the error line "Unable to ..." when the write fails.
    const char* setter;
};

// Indexed by the enumerator's value without comparing the write field, so the rows must keep the
// enum's order: Stopped is 3 and takes the fourth row.
const StateWriteRow kStateWrites[] = {
    {StateWrite::StartPending, "setRequestState(FLR_STATE_START_PENDING for Pair [%lu]", "setRequestState"},
    {StateWrite::Paused, "setRequestState(FLR_STATE_PAUSED for Pair [%lu]", "setRequestState"},
    {StateWrite::ResumePending, "setRequestState(FLR_STATE_RESUMEPENDING for Pair [%lu]", "setRequestState"},
    {StateWrite::Stopped, "setRequestState(FLR_STATE_STOPPED for Pair [%lu]", "setRequestState"},
    {StateWrite::ForcedStop, "Forcefully setPairState(FLR_STATE_STOPPED for Pair [%lu]", "setPairState"},
    {StateWrite::UsnReset, "setLastUSNreceived to -1 for Pair [%lu]", "setLastUSNreceived"},
    {StateWrite::SubState, nullptr, "setPairSubState"},
    {StateWrite::LoggedSubState, "setPairSubState to 1 for Pair [%lu]", "setPairSubState"},
    {StateWrite::Plain, "setIsOptimizedState to false for Pair [%lu]", "setIsOptimizedState"},
    {StateWrite::Optimized, "setIsOptimizedState to true for Pair [%lu]", "setIsOptimizedState"},
};

// The writes of each action code, 0 to 7.
const std::vector<StateWrite> kActionWrites[] = {
    {StateWrite::StartPending, StateWrite::Plain},
    {StateWrite::Paused},
    {StateWrite::ResumePending},
    {StateWrite::Stopped},
    {StateWrite::ForcedStop},
    {StateWrite::StartPending, StateWrite::UsnReset, StateWrite::SubState, StateWrite::Plain},
    {StateWrite::StartPending, StateWrite::Optimized},
    {StateWrite::StartPending, StateWrite::UsnReset, StateWrite::LoggedSubState, StateWrite::Optimized},
};

// Returns the setter's own status, where 0 is success and anything else ends the action in
// saveStateChangeInDb.
int runWrite(FileReplicationSubClient& pair, StateWrite write) {
    switch (write) {
    case StateWrite::StartPending: return pair.setRequestState(1);
    case StateWrite::Paused: return pair.setRequestState(3);
    case StateWrite::ResumePending: return pair.setRequestState(5);
    case StateWrite::Stopped: return pair.setRequestState(6);
    // A forced stop writes the pair state itself, whereas Stopped records the same 6 as a request
    // state. The client is not called for a forced stop, so this write is all that the action
    // does.
    case StateWrite::ForcedStop: return pair.setPairState(6);
    case StateWrite::UsnReset: return pair.setLastUSNreceived(-1);
    case StateWrite::SubState:
    case StateWrite::LoggedSubState: return pair.setPairSubState(1);
    case StateWrite::Plain: return pair.setIsOptimizedState(false);
    case StateWrite::Optimized: return pair.setIsOptimizedState(true);
    }
    // Reached just for a value outside the enum, which then counts as a successful write.
    return 0;
}

// The client calls of the actions: for a whole set and for one pair.
struct ClientCall {
    // Member pointers let callClient pick the method from a table. This one takes the set id, the
    // next one the set id and then the pair id.
    int (KZFLRClientApi::*ofSet)(unsigned long);
    int (KZFLRClientApi::*ofPair)(unsigned long, unsigned long);
    // Completes the method names in the log lines: "Pause" gives FLRPauseRepSet and FLRPausePair.
    const char* name;
    // A failure other than the service not reached lets the next call go.
    bool goesOnAfterRefusal;
};

// Serves the action codes 0, 5, 6 and 7. What sets these apart is the writes in kActionWrites,
// since the client gets the same call for all four.
const ClientCall kStart{&KZFLRClientApi::FLRStartRepSet, &KZFLRClientApi::FLRStartPair, "Start", true};
const ClientCall kPauseCall{&KZFLRClientApi::FLRPauseRepSet, &KZFLRClientApi::FLRPausePair, "Pause", false};
const ClientCall kResumeCall{&KZFLRClientApi::FLRResumeRepSet, &KZFLRClientApi::FLRResumePair, "Resume", false};
const ClientCall kAbort{&KZFLRClientApi::FLRAbortRepSet, &KZFLRClientApi::FLRAbortPair, "Abort", false};
// By action code; none for a forced stop.
const ClientCall* const kCalls[] = {&kStart, &kPauseCall, &kResumeCall, &kAbort, nullptr, &kStart, &kStart, &kStart};

// Reads at most four bytes into a zeroed value, so a short item leaves the remaining bytes 0 and
// an empty item gives 0. On a little-endian machine the single byte 05 gives 5. The copy also
// avoids reading through an unaligned pointer.
uint32_t u32Of(const char* data, uint32_t length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<size_t>(length, sizeof value));
    return value;
}

// Carries one request through its steps, which build on each other: readGroups fills m_groups,
// groupsBelong checks them and sets m_client, walk saves the states and fills m_entries, and
// callClient sends m_entries to m_client. It holds references to the handler and the call, so it
// must not outlive them.
class ReplicationActionRequest {
public:
    ReplicationActionRequest(TopologyHandlers& manager, LegacyCall& call)
        : m_manager(manager), m_call(call), m_event(call.event()), m_security(call.requestValue()) {}

    void run() {
        // Set before the first step, since the refusal and status texts are formatted through this
        // event.
        m_event.setLocaleId(m_call.requestValue());
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(m_call.userId()), nullptr);
        m_alert.setAlert(kAlertId, nullptr);
        bool walked = false;
        {
            // One lock spans the checks and the writes, so another holder of it cannot come
            // between them. The inner scope releases it on the early returns too, and before the
            // client is called.
            KzCriticalSectionLock serialised(&FileLevelReplicationCS);
            // A failed check has already answered through refuse, so nothing more may be sent
            // here.
            if (!readGroups() || !groupsBelong()) return;
            walked = walk();
            // rightsGranted has already answered and prepared the alert, and a second reply must
            // not follow.
            if (m_refused) return;
        }
        // After a walk that stopped early no group reaches the client, not even those already in
        // m_entries. The answer then carries the status set where the walk stopped.
        if (walked) callClient();
        answer();
        raiseAlert();
    }

private:
    // The groups as the items give them; a group that is not one set, at
    // most one pair and one action is refused before anything is written.
    bool readGroups() {
        ActionGroup group;
        // Kept outside the group, so a type applies to the following groups until another one
        // arrives: type 7 sent once ahead of two groups gives both of them 7.
        uint32_t agentType = 0;
        // True while items of a group have been read but not its end. An agent type alone does not
        // open a group.
        bool open = false;
        unsigned int id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            const uint32_t value = u32Of(item, length);
            switch (static_cast<ItemId>(id)) {
            case Item::BackupSetRename: group.setId = value, ++group.setItems, open = true; break;
            case Item::SubclientAppType:
                agentType = value;
                m_alert.setHalvornId(kHalvorn, nullptr);
                m_alert.setappTypeId(static_cast<long>(value), nullptr);
                break;
            case Item::SubclientId: group.pairId = value, ++group.pairItems, open = true; break;
            case Item::ReplicationAction: group.action = value, ++group.actionItems, open = true; break;
            case Item::End:
                // The type is taken at the end item, so it may stand anywhere within the group.
                group.agentType = agentType;
                // Set, pair, action, end passes with counts 1, 1, 1, and set, action, end with 1,
                // 0, 1. Set, set, action, end has a set count of 2 and refuses the whole request.
                if (group.setItems != 1 || group.pairItems > 1 || group.actionItems != 1)
                    return refuse("A group of the request is not one set, one action and at most one pair");
                m_groups.push_back(group);
                group = ActionGroup{};
                open = false;
                break;
            default: break;
            }
        }
        // Without this a cut-off request would run its complete groups and silently drop the last
        // one.
        if (open) return refuse("The last group of the request has no end");
        return true;
    }

    // Every group's set is of one client, and every pair of its group's set.
    bool groupsBelong() {
        for (const ActionGroup& group : m_groups) {
            unsigned long client = 0;
            BackupSet set(group.setId);
            if (set.lookup(nullptr) != 0 || set.getClientIdForBackupSet(client) != 0 || client == 0)
                return refuse("A set of the request cannot be read");
            // The first group decides the client. An id of 0 was refused just above, so 0 can
            // stand for not yet known.
            if (m_client == 0) m_client = client;
            // One client for all groups is what lets rightsGranted ask about m_client and
            // callClient use a single client object.
            if (client != m_client) return refuse("The sets of the request belong to several clients");
            // A whole-set group names no pair to check; setGroup takes its pairs from the set's
            // own list.
            if (group.pairId == 0) continue;
            std::list<unsigned long> ids;
            std::list<std::string> names;
            // saveState later writes by the pair id alone, while the rights are asked for the set
            // and pair together. The pair must therefore be found in the list of the set it was
            // sent with.
            if (ClientApplicationList::getSubclientList(ids, names, group.agentType, group.setId, nullptr,
                                                        ClientApplicationList::kListDeleted) != 0 ||
                std::find(ids.begin(), ids.end(), group.pairId) == ids.end())
                return refuse("A pair of the request is not a pair of its set");
        }
        return true;
    }

    // False when the walk stopped before its end (out-of-band state, a list
    // that could not be read) or the rights were refused.
    bool walk() {
        for (const ActionGroup& group : m_groups) {
            // The rights are asked right before a group's states are written, with that group's
            // own set, pair and agent type.
            if (!rightsGranted(group)) return false;
            if (!(group.pairId != 0 ? pairGroup(group) : setGroup(group))) return false;
            // Reached when the group was handled to its end, so when the walk returns true
            // m_entries holds all the groups in request order.
            m_entries.push_back(group);
        }
        return true;
    }

    // Needs m_client from groupsBelong. Any result other than 1 is a refusal.
    bool rightsGranted(const ActionGroup& group) {
        if (m_security.canManageOperation(m_call.userId(), kHalvorn, static_cast<long>(m_client), group.agentType,
                                          KZ_DEFAULT_INSTANCE_ID, group.setId, group.pairId) == 1)
            return true;
        // The text belongs to the last check made on m_security, so it is read before another
        // check is made.
        const std::string refusal = m_security.getResponseString();
        EvDebug::Error(kTag, "%s", refusal.c_str());
        m_call.answerStatus(0, refusal);
        alertRefusal(m_alert, kRefusalComment, refusal);
        // Tells run that this false was already answered, unlike a walk stopped by a state or a
        // list, which run still has to answer.
        m_refused = true;
        return false;
    }

    // Takes the read as a plain function so that sets and pairs share one test; the two functions
    // below adapt the member calls to it. A failed read counts as not between steps.
    static bool betweenOutOfBandSteps(int (*read)(unsigned long, int&), unsigned long id) {
        int state = 0;
        return read(id, state) == 0 && state == kOutOfBandBetweenSteps;
    }
    static int setOutOfBandState(unsigned long id, int& state) {
        return FileReplicationBackupSet(id).getOutOfBandSyncState(state);
    }
    static int pairOutOfBandState(unsigned long id, int& state) {
        return FileReplicationSubClient(id).getOutOfBandSyncState(state);
    }

    // Returns false in every case, so the caller can return it directly and end the walk.
    bool outOfBand() {
        setStatus(kStatusOutOfBand, m_event.evPrintf(Msg::GUIMSG_CDR_CANNOT_START_REPLICATION));
        return false;
    }

    // A pair named by the request gets its state saved whatever its present state or marks. The
    // skipping of idle and invisible pairs belongs to setGroup, so a pause sent for a stopped pair
    // is recorded here.
    bool pairGroup(const ActionGroup& group) {
        // The set is tested as well as the pair, because a set between steps blocks its single
        // pairs too.
        if (betweenOutOfBandSteps(setOutOfBandState, group.setId) ||
            betweenOutOfBandSteps(pairOutOfBandState, group.pairId)) {
            EvDebug::Error(kTag, "%s", "Cannot start operation. \n");
            return outOfBand();
        }
        saveState(group.pairId, group.action);
        return true;
    }

    // Works from two reads of the same set: the id list gives the order, and the map gives each
    // pair's marks and states. If either read fails, the walk ends before a pair of this set is
    // written.
    bool setGroup(const ActionGroup& group) {
        if (betweenOutOfBandSteps(setOutOfBandState, group.setId)) {
            EvDebug::Error(kTag, "%s", "Cannot start operation. \n");
            return outOfBand();
        }
        std::list<unsigned long> pairs;
        std::list<std::string> names;
        if (ClientApplicationList::getSubclientList(pairs, names, group.agentType, group.setId, nullptr,
                                                    ClientApplicationList::kListDeleted) != 0) {
            EvDebug::Error(kTag, "%s", "Get Replication Pair List Failed\n");
            setStatus(kStatusFailed, m_event.evPrintf(Msg::GUIMSG_FLR_CONFIG_FAILED));
            return false;
        }
        // Every pair's marks and states for the whole set, read before the first write.
        std::map<unsigned long, ListedReplicationPair> listed;
        std::string error;
        // The 0 asks for the pairs as they are now; the pair list in the console passes a past
        // time in this place.
        if (readReplicationPairs(group.agentType, group.setId, 0, listed, error) != 0) {
            EvDebug::Error(kTag, "Get Replication Pair List Failed: %s\n", error.c_str());
            setStatus(kStatusFailed, m_event.evPrintf(Msg::GUIMSG_FLR_CONFIG_FAILED));
            return false;
        }
        for (unsigned long pairId : pairs) {
            const auto found = listed.find(pairId);
            // A pair that is in the id list but not in the map is logged and passed over, and the
            // rest of the set goes on.
            if (found == listed.end()) {
                EvDebug::Error(kTag, "%s", "Subclient lookup failed.");
                continue;
            }
            ListedReplicationPair& pair = found->second;
            if (!pairMarksOf(pair).visible()) continue;
            int outOfBandState = 0;
            // One such pair ends the walk for the rest of this set and the groups after it, and
            // keeps the client from being called at all.
            if (pair.getOutOfBandSyncState(outOfBandState) == 0 && outOfBandState == kOutOfBandBetweenSteps) {
                std::string source;
                // The path serves the log line alone, so a failed read is replaced by a
                // placeholder.
                if (pair.getsrcPath(source) != 0) source = "NA";
                EvDebug::Error(kTag,
                               "Cannot start operation as pair [PairId: %lu, SrcPath: %s] is in an intermediate Out "
                               "of Band state. Start this pair to enable this operation.",
                               pairId, source.c_str());
                return outOfBand();
            }
            int state = 0;
            if (pair.getPairState(state) != 0) {
                EvDebug::Error(kTag, "%s", "OnMsgReplicationPairAction Failed: Unable to check pair state.");
                continue;
            }
            // Pausing or resuming makes no sense for a pair that does not run. With state 6,
            // action 1 or 2 skips the pair while action 0 is saved; with state 8, action 2 skips
            // it and action 1 is saved. The other action codes are saved in any state.
            const bool idle = state == kPairStopped || state == kPairNew;
            if (((group.action == kPause || group.action == kResume) && idle) ||
                (group.action == kResume && state == kPairState8))
                continue;
            saveState(pairId, group.action);
        }
        return true;
    }

    // A failed write sets the status but does not stop the walk, so the remaining pairs are still
    // written and the client is still asked to act.
    void saveState(unsigned long pairId, uint32_t action) {
        char errorText[kErrorTextSize] = {};
        // The locale is the top 16 bits of the request value: 0x0409000000000005 gives 0x0409. The
        // mask keeps those 16 bits even if the shift brings down copies of a sign bit.
        if (!m_manager.saveStateChangeInDb(pairId, action, errorText,
                                           static_cast<unsigned long>(m_call.requestValue() >> 48) & 0xFFFF))
            setStatus(kStatusFailed, errorText);
    }

    // Runs without the lock and after the states are saved. The same client object serves the
    // entries in request order.
    void callClient() {
        char host[256] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(m_client), host);
        KZFLRClientApi client(host, m_client);
        for (const ActionGroup& entry : m_entries) {
            // A forced stop has no call, and codes from 8 on have neither a call nor writes. Such
            // entries are passed over without changing the status.
            if (entry.action >= std::size(kCalls) || !kCalls[entry.action]) continue;
            const ClientCall& call = *kCalls[entry.action];
            int error = 0;
            if (entry.pairId == 0) {
                EvDebug::DebugLvl(kTag, 3, "FLR%sRepSet for RepSet [%lu]", call.name,
                                  static_cast<unsigned long>(entry.setId));
                if ((error = (client.*call.ofSet)(entry.setId)) != 0)
                    EvDebug::Error(kTag, "Received error [%x] from FLR%sRepSet for set [%lu]", error, call.name,
                                   static_cast<unsigned long>(entry.setId));
            } else {
                EvDebug::DebugLvl(kTag, 3, "FLR%sPair for RepSet [%lu] Pair [%lu]", call.name,
                                  static_cast<unsigned long>(entry.setId), static_cast<unsigned long>(entry.pairId));
                if ((error = (client.*call.ofPair)(entry.setId, entry.pairId)) != 0)
                    EvDebug::Error(kTag, "Received error [%x] from FLR%sPair for set [%lu] pair [%lu]", error,
                                   call.name, static_cast<unsigned long>(entry.setId),
                                   static_cast<unsigned long>(entry.pairId));
            }
            if (error != 0) {
                // The client's error code itself is used as the message id of the answer's text.
                setStatus(kStatusCallFailed, m_event.evPrintf(static_cast<unsigned long>(error)));
                // A refused pause in the second of three groups leaves the third uncalled, while a
                // refused start moves on to it. When the service is not reached the loop ends for
                // a start as well, as the later calls go to the same client.
                if (!call.goesOnAfterRefusal || error == KZFLRClientApi::kReplicationServiceNotReached) return;
            }
            EvDebug::DebugLvl(kTag, 3, "%s", "done");
        }
    }

    // Overwrites both the status and the text, so the last failure is the one the caller sees. The
    // text is cut at 1024 bytes.
    void setStatus(uint32_t status, const std::string& text) {
        m_status = status;
        m_statusText = text.substr(0, kStatusTextMax);
    }

    void answer() {
        m_call.sendReply(ReplyCode::InstalledAgentCheck, [&](LegacyItems& items) {
            // The item is the four status bytes in the machine's own order, followed by the text
            // without a terminator. Status 1 with no text is therefore an item of exactly four
            // bytes.
            std::string record(sizeof m_status, '\0');
            std::memcpy(&record[0], &m_status, sizeof m_status);
            record += m_statusText;
            items.addBytes(Item::Status, record.data(), record.size());
        });
    }

    void raiseAlert() {
        // A message text is copied into the comment before sending. Without one, the alert is sent
        // if event messages were added to it, and otherwise none goes out.
        if (!m_alert.getMsgString().empty()) {
            m_alert.setComment(m_alert.getMsgString());
            m_alert.sendAlert(0, 0, 0);
        } else if (m_alert.getEventMsgCount() > 0) {
            m_alert.sendAlert(0, 0, 0);
        }
    }

    // The given line goes to the log alone; the caller gets the general configuration message. The
    // false result lets a check return this call directly.
    bool refuse(const char* line) {
        EvDebug::Error(kTag, "%s", line);
        m_call.answerStatus(0, m_event.evPrintf(Msg::GUIMSG_FLR_CONFIG_FAILED));
        return false;
    }

    TopologyHandlers& m_manager;
    LegacyCall& m_call;
    EvEvent& m_event;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;
    std::vector<ActionGroup> m_groups, m_entries;
    // 0 until groupsBelong has read the first set.
    unsigned long m_client = 0;
    bool m_refused = false;
    uint32_t m_status = kStatusOk;
    std::string m_statusText;
};

}  // namespace

// Performs the writes of one action in table order and stops at the first failure, leaving the
// earlier writes in place. The text buffer must hold kErrorTextSize bytes, and it is filled only
// on failure.
bool TopologyHandlers::saveStateChangeInDb(unsigned long pairId, unsigned long action, char* errorText,
                                           unsigned long locale) {
    // An unknown action writes nothing and counts as success. The test also keeps the index below
    // inside the table.
    if (action >= std::size(kActionWrites)) return true;
    EvEvent event;
    // Puts the locale back into the top 16 bits, the place saveState took it from, so the error
    // text is formatted with the request's locale.
    event.setLocaleId(static_cast<long long>(static_cast<unsigned long long>(locale) << 48));
    FileReplicationSubClient pair(pairId);
    // Action 5, for example, sets the request state to 1, the last received USN to -1, the
    // sub-state to 1 and the optimized mark to false.
    for (StateWrite write : kActionWrites[action]) {
        const StateWriteRow& row = kStateWrites[static_cast<size_t>(write)];
        if (row.line) EvDebug::DebugLvl(kStateTag, 3, row.line, pairId);
        if (const int status = runWrite(pair, write)) {
            EvDebug::Error(kStateTag, "Unable to %s, error [%d]", row.setter, status);
            event.evPrintf(Msg::GUIMSG_FLR_CONFIG_FAILED, errorText, kErrorTextSize);
            return false;
        }
    }
    return true;
}

// The request answers its own statuses and replies, and checks the session
// whatever its message type.
constexpr auto kReplicationPairAction =
    LegacyFrame<NoRecord>::tagged("OnMsgReplicationPairAction").checksSession(LegacySession::Always);

void TopologyHandlers::OnMsgReplicationPairAction(MessageInfo* info) {
    runLegacyFrame(*this, kReplicationPairAction, info, [&](LegacyCall& call, const NoRecord&) {
        ReplicationActionRequest(*this, call).run();
        return 0L;
    });
}

// Both messages carry the same groups, and whether a group means a set or a single pair is decided
// by its pair id, not by the message.
void TopologyHandlers::OnMsgReplicationSetAction(MessageInfo* info) { OnMsgReplicationPairAction(info); }
