#pragma once
// The state of one apply request of the Halvorn properties dialog and the
// conventions its item handlers follow: a failure is collected (its text
// added to the answer), answered at once, or only logged; a change that was
// stored is recorded once as an audit parameter and an alert comment, both
// written after the walk.

#include "catalogue/ItemId.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class LegacyCall;
struct MessageInfo;

namespace halvorn_apply {

// How an item handler ends: the walk goes on, or the request ends (the
// handler has answered the console).
enum class Flow { Next, Stop };

class ApplyRequest {
public:
    static constexpr size_t kCollectedLimit = 4096;

    ApplyRequest(LegacyCall& call, unsigned long halvornClient);

    LegacyCall& call() { return m_call; }
    EvEvent& event();
    const char* tag() const;
    KZHalvorn& halvorn() { return m_halvorn; }
    KZGlobalParam& settings() { return m_settings; }
    EvAlertEx& alert() { return m_alert; }
    EvGuiAudit& audit() { return m_audit; }
    const std::string& userName() const { return m_userName; }
    long long maxEventsAtStart() const { return m_maxEventsAtStart; }
    unsigned long& drBackupSubclient() { return m_drBackupSubclient; }
    std::string& clientPropertyXml() { return m_clientPropertyXml; }

    bool failed() const { return m_failed; }
    const std::string& collectedText() const { return m_collected; }

    // Failure kinds. The log line is the handler's; these do the rest.
    // collect: the failure flag, and the localized text of `messageId`
    // (with the arguments put on the event) added to the answer.
    void collect(unsigned long messageId);
    // answer and continue: the failure flag and an answer at once with the
    // text of `messageId`, which is not collected.
    void answerAndContinue(unsigned long messageId);
    // answer and stop: an answer at once; the handler then returns Flow::Stop.
    Flow answerAndStop(unsigned long messageId);

    // audit M with arguments: a parameter of the request's audit.
    template <class... Args>
    void auditChange(int messageId, const Args&... args) {
        EvMessageContainer change;
        change.SetMessageID(messageId, true);
        if constexpr (sizeof...(args) > 0) (change << ... << args);
        m_audit.addGUIAuditParam(change, 0, 0, nullptr, nullptr);
    }
    // alert C with arguments: a comment of the request's alert.
    template <class... Args>
    void alertChange(unsigned long commentId, const Args&... args) {
        m_alert.SetComments(commentId);
        if constexpr (sizeof...(args) > 0) (m_alert << ... << args);
    }
    // push P: the localized text of P as an argument of the current comment.
    void push(unsigned long messageId) { m_alert.pushEventMsgString(messageId); }

    // The log families of the items, with the item's number and catalogue
    // name: "Unable to get [..] [..] = [..]" at level 8, "Unable to set …"
    // as an error, and the received value "recvd [..] [..] = [..]" at level 7.
    void unableToGet(ItemId item, unsigned value);
    void unableToGet(ItemId item, const std::string& value);
    void unableToSet(ItemId item, unsigned value);
    void unableToSet(ItemId item, const std::string& value);
    void received(ItemId item, unsigned value);

    // The start value of the largest number of events kept (0 when unreadable).
    void readMaxEvents();
    // A change staged on the Halvorn entity is recorded once the entity is
    // saved: `record` writes its audit entry and alert comment then.
    void afterSave(std::function<void()> record) { m_afterSave.push_back(std::move(record)); }
    // The Halvorn entity was saved: its staged changes join the records.
    void entitySaved();
    // The alert and the audit of what was stored; once.
    void recordChanges();

private:
    std::string localized(unsigned long messageId);

    LegacyCall& m_call;
    std::string m_userName;
    KZHalvorn m_halvorn;
    KZGlobalParam m_settings;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};
    std::vector<std::function<void()>> m_afterSave;
    long long m_maxEventsAtStart = 0;
    unsigned long m_drBackupSubclient = 0;
    std::string m_clientPropertyXml;
    bool m_failed = false;
    bool m_recorded = false;
    std::string m_collected;
};

// The handler of one item: its value (NUL-terminated by the walker) and length.
using ItemHandler = Flow (*)(ApplyRequest& request, ItemId item, const char* value, unsigned length);

struct ApplyItem {
    ItemId item;
    ItemHandler apply;
};

// The handler of `id` in a table of items, or null.
template <size_t N>
ItemHandler handlerIn(const ApplyItem (&items)[N], uint32_t id) {
    for (const ApplyItem& entry : items)
        if (itemId(entry.item) == id) return entry.apply;
    return nullptr;
}

// The row of `id` in a table of rows that name their item, or null.
template <class Row, size_t N>
const Row* rowIn(const Row (&rows)[N], uint32_t id) {
    for (const Row& row : rows)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

// A password item: its clear text and the form to store, opened with the
// request's secure connection; the clear text is wiped when this goes.
class SealedPassword {
public:
    static constexpr unsigned long kCapacity = 4104;
    ~SealedPassword();
    // False when the item does not open.
    bool open(ApplyRequest& request, const char* value, unsigned length);
    const std::string& clear() const { return m_clear; }
    const std::string& storedForm() const { return m_storedForm; }

private:
    std::string m_clear, m_storedForm;
};

// The families of item handlers, each the handler of an item number or null.
ItemHandler settingItem(uint32_t id);        // settings stored as they come
ItemHandler ruleItem(uint32_t id);           // settings with rules of their own
ItemHandler credentialItem(uint32_t id);     // user names and passwords
ItemHandler drDestinationItem(uint32_t id);  // the folder of the DR dumps
ItemHandler halvornEntityItem(uint32_t id);  // the Halvorn entity, the mail server, renames, retries
ItemHandler drBackupItem(uint32_t id);       // the DR backup subclient

// Item values: a u32 is the first four bytes (fewer when the item is
// shorter) over a zero; a text runs to its NUL, cut to `limit` characters.
constexpr size_t kTextLimit = 2047;
uint32_t itemNumber(const char* value, unsigned length);
std::string itemText(const char* value, unsigned length, size_t limit = kTextLimit);

}  // namespace halvorn_apply
