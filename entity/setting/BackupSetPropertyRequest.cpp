// The console's changes to one backup set: an identity item names and
// resolves it, every other item sets one of its properties, the end item
// writes them back; one alert and one audit record tell what was stored.
// The request runs in one transaction and each item in a savepoint of it: a
// failing item leaves nothing of its own, what the items before it stored is
// kept.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtran.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "subclient/EditorItems.h"
#include "subclient/EvSubClient.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetBackupsetProperties";
constexpr auto kSetBackupSetProperties = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr long kChangeAlert = 3020, kChangeCondition = 7, kRefusedCondition = 12;
constexpr int kChangeOperation = 0x54000114;
constexpr size_t kNameSize = 2048;
constexpr int kFullBackupTime = 1, kIncrementalBackupTime = 2, kPropertyChangeReason = 5;
// Written by startIndexCycle, and only over a stored cycle of 0.
constexpr int kDefaultNewIndexCycle = 1;
constexpr unsigned long kSharePoint = 78, kReleaseFourteen = 14;
constexpr int kEditPolicyAssociations = 177;
constexpr int kClientEntity = 3, kAgentEntity = 4, kInstanceEntity = 5, kBackupSetEntity = 6;
constexpr int kPolicyClient = 2;

// How an item ends: the walk goes on, the request fails (result 0), or the
// caller has its answer (result 100).
enum class Outcome { Next, Fail, Answered };

// What the item handlers share while one request is walked. applyItems fills the current-item
// fields before each handler, identity fills the ids and the held objects, and the other handlers
// read or change those objects. The staged records wait here until endItem has written the objects
// back.
struct BackupSetRequest {
    BackupSetRequest(LegacyCall& call, EvSubClient& subclient)
        : call(call), subclient(subclient), event(call.event()), info(call.info()) {}

    LegacyCall& call;
    EvSubClient& subclient;
    EvEvent& event;
    MessageInfo* info;

    unsigned itemId = 0, itemLength = 0;
    const char* value = nullptr;
    // All zero until an identity item arrives, which also turns an instance of 0 into 1.
    uint32_t ids[5] = {};  // Halvorn, client, agent type, instance, backup set
    // Set by xmbFlag and read only by identity, so the XMB item has an effect only when it comes
    // before the identity item in the stream.
    bool xmb = false;
    std::unique_ptr<ApplicationId> app;
    // Taken from app and not freed here. It stays null until identity has passed its rights check,
    // and identity fetches it again whenever it replaces app.
    BackupSet* backupSet = nullptr;
    // Made by identity for the Db2 agent types alone; the Db2 handlers use a null pointer here as
    // their sign to do nothing.
    std::unique_ptr<DB2DatabaseBackupSet> db2;
    // Made by postgresDiscovery and kept so that endItem can update it.
    std::unique_ptr<PostgreSQLBackupSet> postgres;

    EvAlertEx alert;
    EvGuiAudit audit{nullptr};
    EvMessageContainer container;
    std::vector<std::function<void()>> staged;  // records of changes not written yet

    unsigned long appType() const { return ids[2]; }
    uint32_t number() const {
        uint32_t n = 0;
        // The copy is cut to the shorter of the item and four bytes. A two-byte item fills the
        // first two bytes of n and leaves the others zero; a longer item has its tail ignored; a
        // null value gives 0.
        if (value) std::memcpy(&n, value, std::min<size_t>(itemLength, sizeof n));
        return n;
    }
    // The item needs no terminating NUL: strnlen stops at the item's length when it finds none.
    std::string text() const { return value ? std::string(value, strnlen(value, itemLength)) : std::string(); }

    // The record of a change stored at once.
    template <class... Args>
    void recordStored(uint32_t messageId, const Args&... args) {
        // The alert and the audit get the same id and the same arguments in the same order, so
        // both tell of the change alike.
        alert.SetComments(messageId);
        ((alert << args), ...);
        container.SetMessageID(static_cast<int>(messageId), true);
        ((container << args), ...);
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
    // An on/off change: the integer 0 on the alert, no audit argument.
    void recordStoredFlag(uint32_t messageId) {
        alert.SetComments(messageId);
        alert << 0;
        container.SetMessageID(static_cast<int>(messageId), true);
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
    // The record of a change staged on a held object: made when an end item
    // has written it.
    template <class... Args>
    void record(uint32_t messageId, const Args&... args) {
        // The arguments are copied into the closure because they are often locals of a handler,
        // such as the old name in rename, and are gone by the time endItem runs. The closure also
        // holds this, so the request object must not be copied or moved while records are waiting.
        staged.push_back([this, messageId, args...] { recordStored(messageId, args...); });
    }
    void recordFlag(uint32_t messageId) {
        staged.push_back([this, messageId] { recordStoredFlag(messageId); });
    }
    void recordWritten() {
        for (const auto& change : staged) change();
        // Emptied after use, so a second end item in the same stream does not record the same
        // changes again.
        staged.clear();
    }
    void auditName(uint32_t messageId, const std::string& name) {
        // Only the audit gets the name. It adds nothing to the alert, whose message count decides
        // at the end whether anything is sent.
        container.SetMessageID(static_cast<int>(messageId), true);
        container << name;
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }

    // The held backup set as the class an item concerns; null, logged, when
    // none is held or it is of another kind.
    template <class Kind>
    Kind* held(const char* kind) {
        // A dynamic_cast of a null pointer is null too, so one test covers both a missing backup
        // set and one of another class. Callers skip the item on null and let the request go on.
        Kind* as = dynamic_cast<Kind*>(backupSet);
        if (!as)
            event.Error(kTag, "Item [%d-%s] skipped: the backup set of agent type [%lu] is no %s backup set",
                        static_cast<int>(itemId), getMessageName(static_cast<int>(itemId)), appType(), kind);
        return as;
    }
};

using R = BackupSetRequest;

// An entity's name as the records show it; a backup set's fits whole.
std::string nameOf(char* (EvExternal::*get)(int, EvExternal::NameBuffer, int*, DBtran*), unsigned long id) {
    // The status of the getter is not looked at; the zeroed buffer makes the name empty when the
    // getter writes nothing.
    char name[kNameSize] = {};
    (EvExternal(0).*get)(static_cast<int>(id), EvExternal::NameBuffer(name), nullptr, nullptr);
    return name;
}

// Identity: resolves the backup set through its first subclient and checks
// the caller's rights on what was resolved.
Outcome identity(R& r) {
    // Cleared first so that a second, shorter identity item cannot mix its ids with those of the
    // first. An item of 12 bytes fills Halvorn, client and agent type, leaves the backup set at 0,
    // and the instance then becomes 1 below.
    std::memset(r.ids, 0, sizeof r.ids);
    std::memcpy(r.ids, r.value, std::min<size_t>(r.itemLength, sizeof r.ids));
    r.event.DebugLvl(kTag, 7, "Received halvornId=%d clientId=%d appTypeId=%d instanceId=%d backupSetId=%d (%d)",
                     r.ids[0], r.ids[1], r.ids[2], r.ids[3], r.ids[4], r.xmb ? 1 : 0);
    if (r.ids[3] == 0) {
        r.event.DebugLvl(kTag, 3, "halvornId=%d clientId=%d appTypeId=%d, backupSetId=%d: overriding instanceId=0 to 1",
                         r.ids[0], r.ids[1], r.ids[2], r.ids[4]);
        r.ids[3] = 1;
    }
    std::list<unsigned long> subclients;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(subclients, names, r.appType(), r.ids[4], nullptr, 1)) {
        r.event.Error(kTag, "Get Sub Client List Failed\n");
        return Outcome::Fail;
    }
    // The instance used to resolve the application can differ from ids[3]. With ids[3] at 7 and an
    // agent type outside the set, resolution, the rights check and the audit name use the default
    // instance, while ids[3] stays 7 for handlers that read it later, such as eachApplication.
    const unsigned long instance =
        r.xmb || AppTypeSet::backupSetGivenInstance(r.appType()) ? r.ids[3] : KZ_DEFAULT_INSTANCE_ID;
    // Calling front() on an empty list is undefined, so 0 stands in. The test below rejects the
    // empty list before this id is resolved, and 0 then appears only in the log line.
    const unsigned long first = subclients.empty() ? 0 : subclients.front();
    auto app = std::make_unique<ApplicationId>(r.ids[0], r.ids[1], r.appType(), instance, r.ids[4], first);
    if (subclients.empty() || app->getApplicationId(nullptr)) {
        r.event.Error(kTag,
                      "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                      "subClient=%ld.",
                      r.ids[0], r.ids[1], r.ids[2], static_cast<int>(instance), r.ids[4], static_cast<long>(first));
        return Outcome::Fail;
    }
    // Handed to the request only once it has resolved; until then the local pointer owns it and
    // frees it on the failing return above.
    r.app = std::move(app);
    EvSecurityCheck rights(r.call.requestValue());
    // The check needs the resolved instance, so it comes after resolution, and it comes before the
    // backup set is taken, so a refused caller leaves this handler with no property changed. Only
    // a result of 1 lets the item go on.
    if (rights.canManageApplication(r.call.userId(), r.ids[0], r.ids[1], static_cast<long>(r.appType()),
                                    static_cast<long>(instance), r.ids[4], 0) != 1) {
        const std::string refusal = rights.getResponseString();
        r.event.Error(kTag, "%s", refusal.c_str());
        // The caller gets its answer here, and Answered makes the request end with 100. The alert
        // has to be sent here as well, under its own condition, because the entry point returns
        // for Answered before it reaches its own sendAlert.
        sendLegacyFailure(r.info, refusal);
        r.alert.setCondition(kRefusedCondition);
        r.alert.setComment(refusal);
        r.alert.sendAlert(0, 0, 0);
        return Outcome::Answered;
    }
    // The object may be absent, which is why the later handlers test it through named() or a cast
    // of their own.
    r.backupSet = r.app->getBackupSet();
    if (r.backupSet) r.backupSet->lookup(nullptr);
    // Dropped on every identity, so that endItem does not update a Db2 or PostgreSQL object that
    // belongs to a backup set named earlier in the stream.
    r.db2.reset();
    r.postgres.reset();
    if (AppTypeSet::backupSetDb2(r.appType())) {
        // A second object for the same backup set id, held beside backupSet; endItem updates both.
        // Unlike the lookup of backupSet above, a failing lookup here fails the request.
        r.db2 = std::make_unique<DB2DatabaseBackupSet>(r.ids[4]);
        if (r.db2->lookup(nullptr)) {
            r.event.Error(kTag, "Failed lookup; backupSet=%d", r.ids[4]);
            return Outcome::Fail;
        }
    }
    r.auditName(0x550000CA, nameOf(&EvExternal::getClientName, r.ids[1]));
    r.auditName(0x550000CE, nameOf(&EvExternal::getApplicationTypeName, r.appType()));
    bool instances = false;
    // The instance is named only when the query itself succeeds and says that the agent type has
    // instances; otherwise the audit goes from agent type straight to backup set.
    if (EvExternal(0).isInstanceSupported(r.appType(), instances) == 0 && instances)
        r.auditName(0x550000CF, nameOf(&EvExternal::getInstanceName, instance));
    r.auditName(0x550000D0, nameOf(&EvExternal::getBackupSetName, r.ids[4]));
    return Outcome::Next;
}

// Guard for handlers that need the held backup set. A false result makes them skip their item with
// a log line, so a property that arrives before the identity item is passed over and does not fail
// the request.
bool named(R& r) {
    if (r.backupSet) return true;
    r.event.Error(kTag, "Item [%d-%s] skipped: no backup set is named yet", static_cast<int>(r.itemId),
                  getMessageName(static_cast<int>(r.itemId)));
    return false;
}

Outcome description(R& r) {
    if (!r.backupSet) {
        r.event.Error(kTag, "Error, USER_DESCRIPTION_ITEM,BackupSet not set for appType [%d].",
                      static_cast<int>(r.appType()));
        return Outcome::Next;
    }
    const std::string wanted = r.text();
    std::string stored;
    r.backupSet->getUserDescritpion(stored, nullptr);
    // An unchanged text ends here, so it causes neither a setter call nor a record.
    if (stored == wanted) return Outcome::Next;
    r.backupSet->setUserDescritpion(wanted, nullptr);
    // Queued with the old and the new text; the record is made when endItem has updated the backup
    // set.
    r.record(0x55000201, stored, wanted);
    return Outcome::Next;
}

Outcome rename(R& r) {
    if (!named(r)) return Outcome::Next;
    // The name starts after the first four bytes, which are not read here. An item of 10 bytes
    // leaves at most 6 for the name, and one of 4 bytes or fewer gives an empty name, without the
    // length subtraction wrapping below zero.
    const std::string name = r.itemLength > 4 ? std::string(r.value + 4, strnlen(r.value + 4, r.itemLength - 4)) : "";
    // The limit is 2048 - 4 = 2044, so a name of 2043 bytes passes and one of 2044 fails the
    // request. An accepted name therefore fits whole in the buffer that nameOf reads names into.
    if (name.size() >= kNameSize - 4) {
        r.event.Error(kTag, "A backup set name of [%zu] bytes is refused: at most [%zu] fit", name.size(),
                      kNameSize - 5);
        return Outcome::Fail;
    }
    r.event.DebugLvl(kTag, 7, "Received backup set name of %s.", name.c_str());
    // An empty name is logged and skipped, so the stored name stays and the walk goes on, unlike a
    // name that is too long.
    if (name.empty()) {
        r.event.Error(kTag, "Empty backupset name passed for backupSet=%d", r.ids[4]);
        return Outcome::Next;
    }
    std::string stored;
    r.backupSet->getBackupSetName(stored, nullptr);
    if (stored == name) return Outcome::Next;
    // Recorded only when the setter returned 0, so a rename that was not accepted does not show up
    // as a change.
    if (r.backupSet->setBackupSetName(name, nullptr) == 0) r.record(0x530001DC, stored, name);
    return Outcome::Next;
}

template <class Kind>
using FlagRead = int (Kind::*)(bool&, void*);

// How a setter writes: staged for the end item, or at once.
enum class Writes { AtEnd, AtOnce };

// An on/off setting: read, written when different, recorded by its on or
// off id (none when 0). A failing write fails the request, logged with
// `failure` when there is one.
template <class Kind, class Read, class Write>
Outcome changeFlag(R& r, Kind& set, Read read, Write write, bool wanted, uint32_t onId, uint32_t offId,
                   const char* failure, Writes writes = Writes::AtEnd) {
    // The status of the read is not looked at. If the read leaves this untouched, the setting
    // counts as off: a wish for off then ends without a write, and a wish for on is written.
    bool stored = false;
    (set.*read)(stored, nullptr);
    if (stored == wanted) return Outcome::Next;
    if (int rc = write(set, wanted)) {
        // The text is used as a format with one %d, for rc. Callers that log in their own write
        // function pass null, so that the failure is not logged twice.
        if (failure) r.event.Error(kTag, failure, rc);
        return Outcome::Fail;
    }
    // An on id of 0 means the change has no record at all; the dedup flag is set this way.
    if (!onId) return Outcome::Next;
    if (writes == Writes::AtOnce)
        r.recordStoredFlag(wanted ? onId : offId);
    else
        r.recordFlag(wanted ? onId : offId);
    return Outcome::Next;
}

template <class Kind>
auto setter(int (Kind::*set)(bool, void*)) {
    // Adapts a setter that takes a bool to the shape changeFlag calls, an object and a value, with
    // null as the last argument.
    return [set](Kind& k, bool on) { return (k.*set)(on, nullptr); };
}
template <class Kind>
auto onOff(int (Kind::*on)(void*), int (Kind::*off)(void*)) {
    // The same shape for a setting that has one method to turn it on and another to turn it off.
    return [on, off](Kind& k, bool value) { return value ? (k.*on)(nullptr) : (k.*off)(nullptr); };
}

Outcome useDcForBackup(R& r, uint32_t word) {
    // Bit 0x10 alone decides. Three blocks of flags() share this step, and the caller must have
    // checked that a backup set is held.
    return changeFlag(r, *r.backupSet, &BackupSet::isUseDCforBackup, setter(&BackupSet::setUseDCforBackup),
                      (word & 0x10) != 0, 0x530001D1, 0x530001D2, "Error [%d] returned from setUseDCforBackup.");
}

// The default subclient of an on-demand set starts a new index cycle.
Outcome startIndexCycle(R& r) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    ClientApplicationList::getSubclientList(ids, names, r.appType(), r.ids[4], nullptr, 1);
    for (unsigned long id : ids) {
        Subclient subclient(id);
        subclient.lookup(nullptr);
        bool isDefault = false;
        subclient.isDefaultSubclient(isDefault, nullptr);
        // Only the first default subclient in the list is dealt with: every path after this line
        // returns. When no subclient is the default, the loop runs out and nothing is changed.
        if (!isDefault) continue;
        int cycle = 0;
        subclient.getNewIndexCycle(cycle, nullptr);
        // A cycle that is already set is left as it is, so sending the on-demand flag again does
        // not start another one.
        if (cycle != 0) return Outcome::Next;
        // The update runs only when the setter returned 0, and rc then takes the update's result,
        // so the one log line below serves either failure. The subclient is an object of its own
        // and is written here, without waiting for endItem.
        if (int rc = subclient.setNewIndexCycle(kDefaultNewIndexCycle, nullptr);
            rc || (rc = subclient.update(nullptr))) {
            r.event.Error(kTag, "Error [%d] returned from update of subclient [%lu].", rc, id);
            return Outcome::Fail;
        }
        return Outcome::Next;
    }
    return Outcome::Next;
}

// Shared by two blocks of flags(). It neither compares with the stored value nor records anything,
// so the setter is called even when the flag does not change.
Outcome onDemand(R& r, bool on) {
    if (int rc = r.backupSet->setOnDemandBackupset(on, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setOnDemandBackupset.", rc);
        return Outcome::Fail;
    }
    return Outcome::Next;
}

// The flag word, block by block for the agent types of each block; the
// first failing block fails the request.
Outcome flags(R& r) {
    if (!named(r)) return Outcome::Next;
    const uint32_t word = r.number();
    const unsigned long type = r.appType();
    // Null when the held set is of another class. Steps that need it then log and skip their own
    // bit, while the steps that work on the base class still run.
    FsBackupSet* fs = dynamic_cast<FsBackupSet*>(r.backupSet);
    using Fs = FsBackupSet;
    std::vector<std::function<Outcome()>> steps;
    const auto fsStep = [&](auto read, auto write, uint32_t bit, uint32_t onId, uint32_t offId, const char* failure) {
        // The accessors, bit and ids are captured by copy because they are parameters of fsStep
        // and are gone when the step runs. The other steps capture word and type by reference,
        // which works because all steps run before flags() returns.
        steps.push_back([=, &r] {
            if (!fs) {
                r.event.Error(kTag, "Flag [0x%x] skipped: the backup set of agent type [%lu] is no file-system set",
                              bit, type);
                return Outcome::Next;
            }
            return changeFlag(r, *fs, read, write, (word & bit) != 0, onId, offId, failure);
        });
    };
    // For an agent type in this set and the next, a word of 0x42 turns the 0x40 flag on here and
    // the 0x02 flag on below. A clear bit is a request for off, not an absent value.
    if (AppTypeSet::backupSetMyBackupSet(type))
        fsStep(&Fs::isMyBackupset, setter(&Fs::setMyBackupset), 0x40, 0x530001CB, 0x530001CC,
               "Error [%d] returned from setMyBackupset.");
    if (AppTypeSet::backupSetPreserveAccessTimes(type))
        fsStep(&Fs::isPreserveFileAccessTimes, onOff(&Fs::preserveFileAccessTimes, &Fs::clearPreserveFileAccessTimes),
               0x02, 0x530001CD, 0x530001CE, "Error [%d] returned from preserveFileAccessTimes.");
    if (AppTypeSet::backupSetChangeJournal(type)) {
        fsStep(&Fs::isUseChangeJournal, setter(&Fs::setUseChangeJournal), 0x01, 0x530001CF, 0x530001D0,
               "Error [%d] returned from setUseChangeJournal.");
        // Bit 0x02 drives a different setting here than in the block above, reset instead of
        // preserve, yet both are recorded under the same pair of ids.
        fsStep(&Fs::isResetFileAccessTimes, onOff(&Fs::resetFileAccessTimes, &Fs::clearResetFileAccessTimes), 0x02,
               0x530001CD, 0x530001CE, "Error [%d] returned from resetFileAccessTimes.");
        steps.push_back([&] { return useDcForBackup(r, word); });
    }
    if (AppTypeSet::backupSetDataClassification(type)) steps.push_back([&] { return useDcForBackup(r, word); });
    if (AppTypeSet::backupSetOnDemand(type)) {
        steps.push_back([&] {
            const Outcome set = onDemand(r, (word & 0x04) != 0);
            // The index cycle is started only after the on-demand flag was accepted and only when
            // the bit turns it on. In the other cases the outcome of onDemand is passed on.
            return set == Outcome::Next && (word & 0x04) ? startIndexCycle(r) : set;
        });
        // On and off share one id, so the record tells that the flag changed but not which way.
        fsStep(&Fs::isNetAppImageBackupset, setter(&Fs::setNetAppImageBackupset), 0x400, 0x5300033F, 0x5300033F,
               "Error [%d] returned from setNetAppImageBackupset.");
        steps.push_back([&] {
            return changeFlag(r, *r.backupSet, &BackupSet::isDedupBackupset, setter(&BackupSet::setDedupBackupset),
                              (word & 0x2000) != 0, 0, 0, "Error [%d] returned from setDedupBackupset.");
        });
    }
    if (type == kSharePoint) {
        steps.push_back([&] {
            bool onDemandDocs = false;
            r.backupSet->isOnDemandSPDoc(onDemandDocs, nullptr);
            unsigned long release = 0;
            KZClient(r.ids[1]).getReleaseId(release, nullptr);
            // The bit counts only if the set already holds on-demand documents or the client's
            // release is 14. With neither, the bit is ignored and the walk goes on.
            return onDemandDocs || release == kReleaseFourteen ? onDemand(r, (word & 0x04) != 0) : Outcome::Next;
        });
    }
    if (AppTypeSet::backupSetMailDataClassification(type)) steps.push_back([&] { return useDcForBackup(r, word); });
    // This bit can only turn the setting on: when it is clear no step is added and the stored
    // value stays. The change is recorded without a comparison, so a repeated request is recorded
    // again.
    if (word & 0x800) {
        steps.push_back([&] {
            if (int rc = r.backupSet->setWildCardContentBackupset(true, nullptr)) {
                r.event.Error(kTag, "Error [%d] returned from setWildCardContentBackupset.", rc);
                return Outcome::Fail;
            }
            r.record(0x5300035A, nameOf(&EvExternal::getBackupSetName, r.ids[4]));
            return Outcome::Next;
        });
    }
    // Steps run in the order they were added. One that fails keeps the later ones from running,
    // and its outcome becomes that of the item.
    for (const auto& step : steps)
        if (const Outcome outcome = step(); outcome != Outcome::Next) return outcome;
    return Outcome::Next;
}

// The backup sets of the client's agent; false, logged, when they cannot be read.
bool agentBackupSets(R& r, unsigned long instance, std::list<unsigned long>& ids) {
    // The call fills the names and states as well, but the callers need only the ids.
    std::list<std::string> names;
    std::list<unsigned long> states;
    if (int rc =
            ClientApplicationList::getBackupSetList(ids, names, states, r.ids[1], r.appType(), instance, nullptr, 1)) {
        r.event.Error(kTag, "Error [%d] returned from getBackupSetList.", rc);
        return false;
    }
    return true;
}

// One default backup set of the agent at every moment: the flags of all its
// backup sets move in one transaction.
Outcome makeDefault(R& r) {
    // A value of 0 is ignored, so this item cannot take the default flag away. The flag leaves a
    // backup set only when another one is made the default.
    if (!named(r) || r.number() == 0) return Outcome::Next;
    r.event.DebugLvl(kTag, 7, "Received request to set backup set id %d to default.", r.ids[4]);
    unsigned long instance = KZ_DEFAULT_INSTANCE_ID;
    // For the agent types in this set the flag is unique within the instance that was sent; for
    // the others the backup sets of the default instance are compared.
    if (AppTypeSet::backupSetInstanceListed(r.appType())) {
        instance = r.ids[3];
        r.event.Error(kTag, "getting backup set list for apptype %d instance %d.", static_cast<int>(r.appType()),
                      static_cast<int>(instance));
    }
    std::list<unsigned long> sets;
    if (!agentBackupSets(r, instance, sets)) return Outcome::Fail;
    bool wasDefault = false;
    // Read before the flags move, because afterwards the set is the default in any case. The
    // answer decides below whether there is a change to record.
    r.backupSet->isDefaultBackupSet(wasDefault, nullptr);
    FrameTransaction tran(kTag);
    if (const long rc = tran.start()) {
        r.event.Error(kTag, "Failed to start transaction [%ld]", rc);
        return Outcome::Fail;
    }
    for (unsigned long id : sets) {
        // The target is left out of the clearing. With sets 4, 5 and 9 and target 5, sets 4 and 9
        // are cleared first and 5 is set after the loop.
        if (id == r.ids[4]) continue;
        r.event.DebugLvl(kTag, 7, "Cleared the default flag on backup set id %ld.", static_cast<long>(id));
        BackupSet other(id);
        other.lookup(tran);
        if (other.clearDefaultBackupSet(tran) || other.update(tran)) {
            r.event.Error(kTag, "Error on clearDefaultBackupSet");
            tran.rollback();
            return Outcome::Fail;
        }
    }
    r.event.DebugLvl(kTag, 7, "Set the default flag on backup set id %d.", r.ids[4]);
    BackupSet target(r.ids[4]);
    target.lookup(tran);
    // The chain stops at the first nonzero result: the update runs only after the flag was
    // accepted, and the commit only after the update. A failure at any of the three rolls back the
    // cleared flags too, so the former default keeps its flag.
    if (target.setDefaultBackupSet(tran) || target.update(tran) || tran.commit()) {
        r.event.Error(kTag, "Error on setDefaultBackupSet");
        tran.rollback();
        return Outcome::Fail;
    }
    r.backupSet->lookup(nullptr);
    // Recorded at once, since the flag is already written and does not depend on endItem.
    if (!wasDefault) r.recordStoredFlag(0x530001DD);
    return Outcome::Next;
}

Outcome fanIn(R& r) {
    if (!named(r)) return Outcome::Next;
    r.event.DebugLvl(kTag, 7, "Received request to set FAN-IN Backupset  on Backupsetid[%d]", r.ids[4]);
    // The value of the item is not read; its presence is the request. An agent type that does not
    // allow the flag has the item ignored, not failed.
    if (!AppTypeSet::backupSetFanIn(r.appType())) {
        r.event.DebugLvl(kTag, 3, "AppType[%d] not an appType allowed for FAN-IN Backupset.  Request ignored",
                         static_cast<int>(r.appType()));
        return Outcome::Next;
    }
    std::list<unsigned long> sets;
    if (!agentBackupSets(r, KZ_DEFAULT_INSTANCE_ID, sets)) return Outcome::Fail;
    for (unsigned long id : sets) {
        if (id == r.ids[4]) continue;
        r.event.DebugLvl(kTag, 7, "Cleared the Fan-In Flag on backup set id %ld.", static_cast<long>(id));
        BackupSet other(id);
        other.lookup(nullptr);
        // The other sets are updated here, while the flag of the held set is only staged for
        // endItem. If one of these updates fails, the item's savepoint is rolled back, which takes
        // back the sets cleared before it.
        if (other.clearFanInBackupSet(nullptr) || other.update(nullptr)) {
            r.event.Error(kTag, "Error on clearFanInBackupSet");
            return Outcome::Fail;
        }
    }
    r.event.DebugLvl(kTag, 7, "Set the Fan-In flag on backup set id %d.", r.ids[4]);
    bool stored = false;
    r.backupSet->isFanInBackupSet(stored, nullptr);
    // Set and recorded only when the flag was off, so a repeated request leaves no record.
    if (!stored && r.backupSet->setFanInBackupSet(nullptr) == 0) r.recordFlag(0x530003D7);
    return Outcome::Next;
}

// Walks the backup set's live subclients (deleted and uninstalled ones left
// out) as resolved application ids; false when one does not resolve.
template <class Visit>
bool eachApplication(R& r, DBtran* tran, const char* failure, Visit visit) {
    std::list<std::string> applications;
    ClientApplicationList::getApplications(applications, r.ids[0], r.ids[1], r.appType(), r.ids[3], r.ids[4], tran,
                                           false);
    for (const std::string& text : applications) {
        ApplicationId app(text, tran);
        // An application that does not resolve ends the whole walk with the caller's message,
        // whereas an error in reading a subclient's state below only leaves that subclient out.
        if (app.getApplicationId(tran)) {
            r.event.Error(kTag, "%s", failure);
            return false;
        }
        SubclientConf* subclient = app.getSubclient();
        bool deleted = false, uninstalled = false;
        // A missing subclient counts as error 1 and is skipped, so the dereference below is
        // reached only with a valid pointer.
        if (int rc = subclient ? subclient->isDeleted(deleted, tran) : 1) {
            r.event.Error(kTag, "Error [%d] returned from isDeleted.", rc);
            continue;
        }
        // Not found is no error here: the property was never stored, uninstalled keeps its false,
        // and the subclient counts as live.
        if (int rc = subclient->isUninstalled(uninstalled, tran); rc && rc != kEntityNotFound) {
            r.event.Error(kTag, "Error [%d] returned from isUninstalled.", rc);
            continue;
        }
        if (deleted || uninstalled) continue;
        // A visitor that returns false stops the walk and makes the result false. The result does
        // not tell this from a failure to resolve, so a caller that needs the reason has to keep
        // it itself, as db2IndexPolicy does with answered.
        if (!visit(app)) return false;
    }
    return true;
}

// The Db2 default index storage policy, with the log policy of every live
// subclient, in one transaction.
Outcome db2IndexPolicy(R& r) {
    if (!r.db2) return Outcome::Next;
    const unsigned long wanted = r.number();
    unsigned long stored = 0;
    r.db2->getDefaultIndexSP(stored, nullptr);
    // An unchanged policy ends the item here, before a transaction is opened or a subclient is
    // touched.
    if (stored == wanted) return Outcome::Next;
    FrameTransaction tran(kTag);
    if (const long rc = tran.start()) {
        r.event.Error(kTag, "Failed to set archive group. DBTran::startTran() failed error [%ld/%s].", rc,
                      tran.errorText().c_str());
        return Outcome::Fail;
    }
    bool answered = false;
    const bool walked =
        eachApplication(r, tran, "Failed to set archive group. Failed to get ApplicationId.", [&](ApplicationId& app) {
            const int result = r.subclient.addStoragePoliciesForSubclient(
                r.info, r.ids[0], &app, 0, static_cast<int>(wanted), true, nullptr, tran, true);
            // Tells the two kinds of refusal apart: one without a response text ends the item as
            // Answered, one with a text as Fail. Any result other than kPoliciesRefused lets the
            // walk go on.
            answered = result == EvSubClient::kPoliciesRefused && r.subclient.returnResponse()[0] == '\0';
            return result != EvSubClient::kPoliciesRefused;
        });
    if (walked) r.db2->setDefaultIndexSP(wanted, tran);
    // The policy id is set only after every live subclient was accepted, and this condition stops
    // at the first failure, so nothing is committed after an incomplete walk or a failed update.
    if (!walked || r.db2->update(tran) || tran.commit()) {
        tran.rollback();
        // The object may still carry the new policy id although the transaction was rolled back,
        // so it is read again.
        r.db2->lookup(nullptr);
        return answered ? Outcome::Answered : Outcome::Fail;
    }
    // The stored policy's name is read first, whichever compiler built this.
    const std::string storedName = nameOf(&EvExternal::getArchiveGroupName, stored);
    r.recordStored(0x530001E4, storedName, nameOf(&EvExternal::getArchiveGroupName, wanted));
    return Outcome::Next;
}

Outcome db2ConnectUser(R& r) {
    if (!r.db2) return Outcome::Next;
    std::string user;
    // Only a result of 1 means success. On any other result the item is logged and skipped, and
    // the stored user stays.
    if (EvExternal(0).decryptAndPrepForStorage(r.info, r.value, r.itemLength, EvExternal::kText, user) != 1) {
        r.event.Error(kTag, "failed to decrypt user name");
        return Outcome::Next;
    }
    std::string stored;
    r.db2->getSqlConnect(stored, nullptr);
    if (stored == user) return Outcome::Next;
    // Staged on the Db2 object; the record with the old and the new user follows when endItem has
    // updated it.
    r.db2->setSqlConnect(user, nullptr);
    r.record(0x530001D8, stored, user);
    return Outcome::Next;
}

Outcome db2ConnectPassword(R& r) {
    if (!r.db2) return Outcome::Next;
    std::string plain;
    std::vector<char> storedForm(4104, '\0');
    // Goes in as the capacity of the buffer, 4104 bytes, and is read below as the length of the
    // stored form.
    unsigned long size = storedForm.size();
    if (EvExternal(0).decryptAndPrepForStorage(r.info, r.value, r.itemLength, EvExternal::kPassword, plain, nullptr,
                                               &size, storedForm.data()) != 1) {
        r.event.Error(kTag, "failed to decrypt er password");
        return Outcome::Next;
    }
    // Only the stored form is used from here on, so the plain text is wiped at once.
    // OPENSSL_cleanse is made not to be optimised away, as a memset before the end of a lifetime
    // can be.
    OPENSSL_cleanse(plain.data(), plain.size());
    // The length is capped at the buffer, so a reported size above 4104 does not read past its
    // end. It is passed on explicitly because the stored form may contain NUL bytes.
    r.db2->setSqlConnectPassword(std::string(storedForm.data(), std::min<size_t>(size, storedForm.size())), nullptr);
    // The record carries no argument, so neither the old nor the new password reaches the alert or
    // the audit. No comparison is made either: each password item that decrypts is recorded as a
    // change.
    r.recordFlag(0x530001D9);
    return Outcome::Next;
}

Outcome db2CatalogConnect(R& r) {
    if (!r.db2) return Outcome::Next;
    return changeFlag(
        r, *r.db2, &DB2DatabaseBackupSet::isUseCatalogConnect,
        [&](DB2DatabaseBackupSet& set, bool on) {
            // The failure is logged here, which is why changeFlag gets a null failure text below.
            // Only the lowest bit of the number counts: 3 means on, 2 means off.
            const int rc = set.setUseCatalogConnect(on, nullptr);
            if (rc) r.event.Error(kTag, "Error [%d] returned from setUseCatalogConnect", rc);
            return rc;
        },
        (r.number() & 1u) != 0, 0x530001DA, 0x530001DB, nullptr);
}

Outcome db2Setting(R& r) {
    if (!r.db2) return Outcome::Next;
    const int wanted = static_cast<int>(r.number());
    int stored = 0;
    r.db2->getDB2BackupSetSetting(stored, nullptr);
    if (stored == wanted) return Outcome::Next;
    r.db2->setDB2BackupSetSetting(wanted, nullptr);
    // Compared as signed but recorded as unsigned, so with a 32-bit int a setting of -1 is shown
    // as 4294967295.
    r.record(0x530001D7, static_cast<unsigned>(stored), static_cast<unsigned>(wanted));
    return Outcome::Next;
}

Outcome archiveBit(R& r) {
    // The NAS type is tested first, so that its item is passed over without the log lines of the
    // two checks after it.
    if (r.appType() == AppType::Nas || !named(r)) return Outcome::Next;
    FsBackupSet* fs = r.held<FsBackupSet>("file-system");
    if (!fs) return Outcome::Next;
    const bool wanted = r.number() != 0;
    bool stored = false;
    fs->isUseArchiveBit(stored, nullptr);
    if (stored == wanted) return Outcome::Next;
    fs->setUseArchiveBit(wanted, nullptr);
    r.recordFlag(wanted ? 0x530001C9 : 0x530001CA);
    return Outcome::Next;
}

Outcome xmbFlag(R& r) {
    // The presence of the item is the flag; its value is not read. It changes nothing by itself
    // but makes a later identity item resolve with the instance that was sent.
    r.xmb = true;
    r.event.DebugLvl(kTag, 7, "Received XMB backup set properties flag.");
    return Outcome::Next;
}

Outcome enableDiscovery(R& r) {
    if (!named(r)) return Outcome::Next;
    ExchangeMBoxBackupSet* set = r.held<ExchangeMBoxBackupSet>("Exchange mailbox");
    if (!set) return Outcome::Next;
    r.event.DebugLvl(kTag, 7, "Received EnableDiscovery flag.");
    // Uses the same pair of ids as discoveryContent and postgresDiscovery, so the records of the
    // three read alike. This one is queued until endItem has updated the set.
    return changeFlag(
        r, *set, &ExchangeMBoxBackupSet::isEnableDiscovery,
        [](ExchangeMBoxBackupSet& s, bool on) { return s.setEnableDiscovery(on, nullptr); }, r.number() != 0,
        0x530001D3, 0x530001D4, "Error [%d] returned from setEnableDiscovery.");
}

// A change that turns decompression on for a NetWare agent starts its
// subclients again with a full backup.
Outcome decompress(R& r) {
    if (!named(r)) return Outcome::Next;
    const uint32_t wanted = r.number();
    bool stored = false;
    r.backupSet->isDecompressData(stored, nullptr);
    // Both sides are compared as on or off, so a nonzero value sent to a set that already
    // decompresses changes nothing.
    if (stored == (wanted != 0)) return Outcome::Next;
    if (wanted == 1 && !stored && AppTypeSet::backupSetDecompressResets(r.appType())) {
        const bool walked = eachApplication(r, nullptr, "Failed to get ApplicationId.", [&](ApplicationId& app) {
            // The full and the incremental reference times are both removed, for every live
            // subclient. This runs before the setter, so if one removal fails the item ends with
            // the setting itself untouched.
            if (int rc = app.removeBackupTime(kFullBackupTime, kPropertyChangeReason, false, nullptr)) {
                r.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
                return false;
            }
            r.event.DebugLvl(kTag, 3, "Forcing next backup to a full for apptype[%d], reason[%s]",
                             static_cast<int>(r.appType()),
                             "[DECOMPRESS_DATA_BEFORE_BACKUP_ITEM] property has changed");
            if (int rc = app.removeBackupTime(kIncrementalBackupTime, kPropertyChangeReason, false, nullptr)) {
                r.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
                return false;
            }
            return true;
        });
        if (!walked) return Outcome::Fail;
    }
    if (int rc = r.backupSet->setDecompressData(wanted != 0, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setDecompressData.", rc);
        return Outcome::Fail;
    }
    // Waits for endItem, because the setting is only staged on the held set at this point.
    r.recordFlag(wanted ? 0x530001D5 : 0x530001D6);
    return Outcome::Next;
}

Outcome nasTurbo(R& r) {
    const bool on = r.number() != 0;
    // Tests the pointer itself instead of calling named(), to log a message of its own; the effect
    // is the same, the item is skipped.
    if (!r.backupSet) {
        r.event.Error(kTag, "Could not set the NasTurbo flag for backupset id[%d], backupset class not instantiated.",
                      r.ids[4]);
        return Outcome::Next;
    }
    r.event.DebugLvl(kTag, 3, "Setting the NasTurbo flag on backupset id[%d] to [%s].", r.ids[4],
                     on ? "TRUE" : "FALSE");
    // Set without a comparison and without a record, so this change appears on neither the alert
    // nor the audit.
    if (int rc = r.backupSet->setNasTurboBackupset(on, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setNasTurboBackupset.", rc);
        return Outcome::Fail;
    }
    return Outcome::Next;
}

Outcome singleInstanceSilo(R& r) {
    // The cast gives null both when no backup set is named and when it is of another class, so
    // this one check covers both and the item is skipped.
    FsBackupSet* fs = dynamic_cast<FsBackupSet*>(r.backupSet);
    if (!fs) {
        r.event.Error(kTag, "Error, SINGLE_INSTANCE_SILO_ITEM, FsBackupSet not set for appType [%d].",
                      static_cast<int>(r.appType()));
        return Outcome::Next;
    }
    if (int rc = fs->setSingleInstanceSilo(static_cast<int>(r.number()) != 0, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setSingleInstanceSilo", rc);
        return Outcome::Fail;
    }
    return Outcome::Next;
}

// A subclient policy for the backup set, with the right to change the
// policy's associations.
Outcome subclientPolicy(R& r) {
    if (!named(r)) return Outcome::Next;
    const int policy = static_cast<int>(r.number());
    if (policy != 0) {
        EvSecurityNew security(nullptr, 0);
        // Starts as false, so a check that leaves it untouched counts as a refusal.
        bool allowed = false;
        // A subclient policy is addressed here as a backup set: client 2, the agent type
        // SubclientPolicy, the default instance, and the policy id in the place of the backup set
        // id. The right is thus asked for on the policy, not on the backup set being changed.
        security.hasPermissionForUserOnEntity(allowed, kEditPolicyAssociations, static_cast<int>(r.call.userId()),
                                              kClientEntity, kPolicyClient, kAgentEntity,
                                              static_cast<int>(AppType::SubclientPolicy), kInstanceEntity,
                                              static_cast<int>(KZ_DEFAULT_INSTANCE_ID), kBackupSetEntity, policy, 0, 0);
        if (!allowed) {
            r.event.Error(kTag, "User [%lu] may not associate subclient policy [%d]: %s", r.call.userId(), policy,
                          security.getErrorMessage().c_str());
            // The caller gets the reason here, so the item ends as Answered. With Fail the request
            // would return 0 instead of 100.
            r.call.answerStatus(0, security.getErrorMessage());
            return Outcome::Answered;
        }
    }
    if (int rc = r.backupSet->setSubclientPolicyId(policy, nullptr)) {
        r.event.Error(kTag, "Failed to setSubclientPolicyId, error [%d]", rc);
        return Outcome::Fail;
    }
    return Outcome::Next;
}

Outcome sharePointDatabase(R& r) {
    // Other agent types are passed over silently; a SharePoint request without a fitting backup
    // set is logged by the checks that follow.
    if (r.appType() != kSharePoint || !named(r)) return Outcome::Next;
    SharePointDocBackupSet* set = r.held<SharePointDocBackupSet>("SharePoint");
    if (!set) return Outcome::Next;
    if (int rc = set->setSPDBBackupsetV2(r.number() != 0, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setSPDBBackupsetV2", rc);
        return Outcome::Fail;
    }
    return Outcome::Next;
}

Outcome discoveryContent(R& r) {
    if (!named(r)) return Outcome::Next;
    ExchangeMBoxBackupSet* set = r.held<ExchangeMBoxBackupSet>("Exchange mailbox");
    if (!set) return Outcome::Next;
    using E = ExchangeMBoxBackupSet;
    // One bit of the word with its accessors, its two record ids and its failure text, which must
    // hold one %d for the error.
    struct Bit {
        uint32_t mask;
        FlagRead<E> read;
        int (E::*write)(bool, void*);
        uint32_t onId, offId;
        const char* failure;
    };
    static const Bit kBits[] = {
        {0x200000, &E::isStorageGrpForDiscContent, &E::setStorageGrpForDiscContent, 0x530001DE, 0x530001DF,
         "Error [%d] returned from setStorageGrpForDiscContent."},
        {0x4000000, &E::isWildCardForDiscContent, &E::setWildCardForDiscContent, 0x530001E2, 0x530001E3,
         "Error [%d] returned from setWildCardForDiscContent."},
        {0x800000, &E::isActiveDirGrpForDiscContent, &E::setActiveDirGrpForDiscContent, 0x530001E0, 0x530001E1,
         "Error [%d] returned from setActiveDirGrpForDiscContent."},
    };
    const uint32_t word = r.number();
    // A clear bit turns its setting off. A word of 0xA00000 is 0x200000 + 0x800000: storage groups
    // and directory groups go on, the wildcard goes off, and discovery itself is turned on below.
    // A failing bit ends the item before the later bits are tried.
    for (const Bit& bit : kBits)
        if (changeFlag(r, *set, bit.read, setter(bit.write), (word & bit.mask) != 0, bit.onId, bit.offId, bit.failure,
                       Writes::AtOnce) == Outcome::Fail)
            return Outcome::Fail;
    // The whole word decides, not only the three bits above: any nonzero word enables discovery
    // and 0 disables it. There is no comparison with the stored value, so the change is recorded
    // for each such item.
    if (int rc = set->setEnableDiscovery(word != 0, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setEnableDiscovery.", rc);
        return Outcome::Fail;
    }
    r.recordFlag(word ? 0x530001D3 : 0x530001D4);
    return Outcome::Next;
}

Outcome postgresDiscovery(R& r) {
    if (r.appType() != AppType::PostgreSql) return Outcome::Next;
    // Built from the backup set id alone, so it does not need the held backupSet. A second item of
    // this kind replaces the object made by the first.
    r.postgres = std::make_unique<PostgreSQLBackupSet>(r.ids[4]);
    if (int rc = r.postgres->lookup(nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from lookup.", rc);
        // Dropped so that endItem does not update an object that was not loaded. The item is then
        // skipped, and the request goes on.
        r.postgres.reset();
        return Outcome::Next;
    }
    const int wanted = static_cast<int>(r.number());
    int stored = 0;
    // A failed read is logged but does not end the item. If it leaves stored at 0, a wanted 0
    // counts as unchanged and any other value is written.
    if (int rc = r.postgres->getDbAutoDiscovery(stored, nullptr))
        r.event.Error(kTag, "Error [%d] returned from getDbAutoDiscovery.", rc);
    if (stored == wanted) return Outcome::Next;
    if (int rc = r.postgres->setDbAutoDiscovery(wanted, nullptr)) {
        r.event.Error(kTag, "Error [%d] returned from setDbAutoDiscovery.", rc);
        return Outcome::Fail;
    }
    // The setting is a number, but the record knows only on and off: 1 and 2 are both recorded
    // with the on id.
    r.recordStoredFlag(wanted ? 0x530001D3 : 0x530001D4);
    return Outcome::Next;
}

// Writes the held objects back; the changes staged on them are then recorded.
Outcome endItem(R& r) {
    r.event.DebugLvl(kTag, 7, "updating after backupset props");
    // The generic object is written first, then the Db2 and the PostgreSQL one; those that were
    // never made are null and are skipped.
    const std::pair<BackupSet*, const char*> held[] = {
        {r.backupSet, "backup set"}, {r.db2.get(), "Db2 backup set"}, {r.postgres.get(), "PostgreSQL backup set"}};
    for (const auto& [entity, kind] : held) {
        if (!entity) continue;
        if (int rc = entity->update(nullptr)) {
            r.event.Error(kTag, "Error [%d] returned from update of the %s [%d].", rc, kind, r.ids[4]);
            // Leaves before recordWritten, so no queued change is reported when one of the objects
            // could not be written. The rollback of this item's savepoint also takes back the
            // updates made before the failing one.
            return Outcome::Fail;
        }
    }
    // Queued records are made nowhere else: a stream without an end item leaves them unreported.
    r.recordWritten();
    return Outcome::Next;
}

// For items that are known but need no work here; without a row in the table they would be logged
// as unprocessed.
Outcome accepted(R&) { return Outcome::Next; }

struct BackupSetItem {
    ItemId id;
    Outcome (*apply)(R&);
};

// Searched by id, so the order of the rows does not decide the order of the work; the stream does.
// An id must appear once, since the first match wins, while several ids may share a handler, as
// the two rename items do.
const BackupSetItem kItems[] = {
    {Item::End, endItem},
    {Item::Description, description},
    {Item::SubclientBackupSet, rename},
    {Item::BackupSetRename, rename},
    {Item::Db2ArchiveGroup, db2IndexPolicy},
    {Item::BackupSetFlags, flags},
    {Item::BackupSetIdentity, identity},
    {Item::MakeDefaultBackupSet, makeDefault},
    {Item::BackupSetArchiveBit, archiveBit},
    {Item::InstanceExtraText, accepted},
    {Item::PropertyRequest, accepted},
    {Item::XmbBackupSetFlag, xmbFlag},
    {Item::AutoDiscover, enableDiscovery},
    {Item::DecompressData, decompress},
    {Item::FanInBackupSet, fanIn},
    {Item::NasTurboBackupSet, nasTurbo},
    {Item::SingleInstanceSilo, singleInstanceSilo},
    {Item::Db2ConnectUser, db2ConnectUser},
    {Item::Db2ConnectPassword, db2ConnectPassword},
    {Item::Db2Options, db2CatalogConnect},
    {Item::Db2Setting, db2Setting},
    {Item::SubclientPolicy, subclientPolicy},
    {Item::SharePointDatabaseV2, sharePointDatabase},
    {Item::DiscoveryFlags, discoveryContent},
    {Item::DbAutoDiscovery, postgresDiscovery},
};

// Applies the items in stream order, each in a savepoint of the request's
// transaction; the first that does not go on ends the walk, leaving nothing
// of its own.
Outcome applyItems(R& r) {
    unsigned id = 0, length = 0;
    for (char* item = r.call.firstItem(&id, &length); item; item = r.call.nextItem(&id, &length)) {
        r.itemId = id;
        r.itemLength = length;
        // Points at the item's own bytes, with itemLength as its only bound; handlers must not
        // read past it.
        r.value = item;
        const auto row = std::find_if(std::begin(kItems), std::end(kItems),
                                      [id](const BackupSetItem& candidate) { return itemId(candidate.id) == id; });
        if (row == std::end(kItems)) {
            r.event.Error(kTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                          getMessageName(static_cast<int>(id)));
            // An unknown item is logged and passed over, so it does not stop the items after it.
            continue;
        }
        FrameTransaction step(kTag);
        // If the savepoint cannot be started the handler is not called, and the item counts as
        // failed.
        Outcome outcome = step.start() ? Outcome::Fail : row->apply(r);
        // An item counts as done only when its savepoint was committed as well; a failing commit
        // turns Next into Fail and ends the walk.
        if (outcome == Outcome::Next && step.commit()) outcome = Outcome::Fail;
        if (outcome != Outcome::Next) {
            step.rollback();
            return outcome;
        }
    }
    return Outcome::Next;
}

}  // namespace

long EntitySettingHandlers::onMsgSetBackupSetProperties(void*, MessageInfo* const info, EvSubClient& subclient) {
    return runLegacyFrame(*this, kSetBackupSetProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        R r(call, subclient);
        // Prepared before the walk, because identity may have to send this alert itself when it
        // refuses the caller.
        r.alert.setAlert(kChangeAlert, nullptr);
        r.alert.setCondition(kChangeCondition);
        r.alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        r.audit.setGUIAuditOperation(kChangeOperation, static_cast<int>(call.userId()));
        unsigned id = 0, length = 0;
        // A first pass that only logs the value of one item and stops at its first occurrence.
        // applyItems starts again from firstItem, so this pass takes nothing away from it.
        for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
            if (id == itemId(Item::ResetArchiveGroup)) {
                uint32_t on = 0;
                std::memcpy(&on, item, std::min<size_t>(length, sizeof on));
                r.event.DebugLvl(kTag, 3, "Recvd RESET_ARCHIVE_GROUP_ITEM [%d]", on ? 1 : 0);
                break;
            }
        }
        r.event.DebugLvl(kTag, 7, "Has received [%d] elements.", static_cast<int>(info->itemCount()));
        FrameTransaction& tran = call.transaction();
        if (const long rc = tran.start()) {
            r.event.Error(kTag, "Failed to start transaction [%ld]: %s", rc, tran.errorText().c_str());
            return 0;
        }
        const Outcome outcome = applyItems(r);
        // The commit runs whatever the outcome was. With three items of which the second fails,
        // the first stays stored, the second has been rolled back to its savepoint, the third was
        // not tried, and the result is 0.
        if (const long rc = tran.commit()) {
            r.event.Error(kTag, "Failed to commit the backup set's changes [%ld]: %s", rc, tran.errorText().c_str());
            // No alert or audit is sent here, since the changes they would tell of were not
            // stored. A caller that already has its answer still gets 100, so the result does not
            // call for another one.
            return outcome == Outcome::Answered ? 100 : 0;
        }
        if (outcome == Outcome::Answered) return 100;
        // Without a message on the alert nothing changed that is worth a record, so the audit is
        // not written either, even though identity has put names on it.
        if (r.alert.getEventMsgCount() != 0) {
            r.alert.sendAlert(0, 0, 0);
            r.audit.guiAudit(0);
        }
        // Reached for Fail as well as Next, after the alert and the audit have told what the items
        // before the failing one stored.
        return outcome == Outcome::Fail ? 0 : 1;
    });
}
