#pragma once
// The frame the database agents' instance setters share: the common start
// (session, alert, operation, audit), the item reads, the change records,
// the create and delete steps, the answers and the end. A setter is a
// constant descriptor and a worker on one InstanceSetterCall.
//
// A setter's result: 1 carried out and not answered, 0 failed and not
// answered (the dispatcher answers with pendingErrorMessageId), kAnswered when
// the setter has answered the console itself (any status), so that the
// request gets one answer.

#include "framework/InstanceSetterHeader.h"
#include "framework/MessageWalker.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ApplicationId;
class AgentsHandlers;
class EvEvent;
class EvSubClient;
struct MessageInfo;

namespace dbinstance {

enum Operation : uint32_t { kCreate = 1, kDelete = 2, kModify = 3 };

// The names of the default entities the create steps make.
constexpr const char* defaultBackupsetName = "default";
constexpr const char* commandLineSubclient = "(command line)";
constexpr const char* logCommandLineSubclient = "(Logcommand line)";

// The result of a setter that answered the console itself.
constexpr long kAnswered = 100;

// How a setter works: the older style applies the items while it walks them
// and knows delete; the newer style gathers, checks, then stores.
enum class Style { Older, Newer };

struct SetterDescriptor {
    const char* tag;
    Style style;
    // The agent's name in the refusal of an operation it does not know.
    const char* agent;
    // The alert names the header's Halvorn, client, agent type and instance.
    bool alertNamesEntity;
    // The header's instance id is zeroed first: the instance is found by name.
    bool findsByName;
    // Every operation but create modifies the instance, and a create is
    // audited as a change.
    bool createOrModifyOnly = false;
};

// The create step's results and their pending messages.
struct CreateOutcome {
    int result;
    unsigned long pendingMessage;
};

// An item's value as a number: its first four bytes (fewer when it is
// shorter), zero-extended, in host byte order.
uint32_t itemNumber(const char* value, unsigned length);

// Whether two stored password forms hold the same password (each
// encryption gives another form).
bool samePassword(const std::string& stored, const std::string& next);

class InstanceSetterCall;

// One argument of a change record: a text or a number.
struct RecordArgument {
    RecordArgument(std::string value) : text(std::move(value)) {}
    RecordArgument(const char* value) : text(value) {}
    RecordArgument(unsigned long value) : isNumber(true), number(value) {}
    bool isNumber = false;
    unsigned long number = 0;
    std::string text;
};

class InstanceSetterCall {
public:
    static constexpr size_t kCopySize = 4104;

    InstanceSetterCall(const SetterDescriptor& descriptor, AgentsHandlers& manager, MessageInfo* info,
                       SetInstancePropertiesHeaderItem& header, char* instanceName, EvSubClient& subclient,
                       EvEvent& event);
    ~InstanceSetterCall();
    InstanceSetterCall(const InstanceSetterCall&) = delete;
    InstanceSetterCall& operator=(const InstanceSetterCall&) = delete;

    // The common start: false with `result()` when the setter ends here (a
    // closed session, no operation item, an operation the style does not know).
    bool start();
    long result() const { return m_result; }
    uint32_t operation() const { return m_operation; }
    // The road of a setter after the start: the policy items logged, then
    // `remove` for a delete; `create` for a create, or `find` the instance
    // for a change, each false to end (kAnswered when the console was
    // answered); then the item `walk`.
    template <class Remove, class Create, class Find, class Walk>
    long runOperation(Remove remove, Create create, Find find, Walk walk) {
        if (!start()) return result();
        logPolicyItems();
        switch (operation()) {
        case kDelete: return remove();
        case kCreate:
            if (!create()) return answered() ? kAnswered : 0;
            break;
        default:
            if (!find()) return 0;
        }
        return walk();
    }
    const char* tag() const { return m_descriptor.tag; }

    MessageInfo* info() const { return m_info; }
    SetInstancePropertiesHeaderItem& header() { return m_header; }
    char* instanceName() { return m_instanceName; }
    AgentsHandlers& manager() { return m_manager; }
    EvSubClient& subclient() { return m_subclient; }
    EvEvent& event() { return m_event; }
    EvAlertEx& alert() { return m_alert; }

    // Items. `find` reads the first item of `id` into a buffer of its own (NUL
    // after it), also during the walk; the walk goes over every item from the first.
    const char* find(uint32_t id, unsigned* length = nullptr);
    bool has(uint32_t id) { return find(id) != nullptr; }
    // The item's first four bytes as a number, zero-extended; `fallback` without the item.
    uint32_t findNumber(uint32_t id, uint32_t fallback);
    char* firstItem(unsigned* id, unsigned* length);
    char* nextItem(unsigned* id, unsigned* length);
    // A text item into a buffer of `capacity` bytes: false (logged) when it
    // does not fit with its NUL, so a long text is refused, never cut.
    bool text(const char* value, unsigned length, char* buffer, size_t capacity, uint32_t id);

    // Deciphers a user name (true with `name`), or a password into its stored
    // form (true with `stored`); never logs the value.
    bool decryptUserName(const char* value, unsigned length, std::string& name);
    bool decryptPassword(const char* value, unsigned length, std::string& stored);
    // The same with the clear text in `clear` too, which the caller wipes.
    bool decryptPassword(const char* value, unsigned length, std::string& stored, std::string& clear);
    // Logs the storage-policy items of the request (4011 with 15967, 15969).
    void logPolicyItems();

    // One change: an alert comment and an audit parameter with the same
    // arguments; a password's change carries the integer 0 alone.
    void record(unsigned long messageId, std::initializer_list<RecordArgument> arguments);
    void recordPassword(unsigned long messageId) { record(messageId, {0UL}); }
    // A change whose alert comment carries the integer 0 and whose audit parameter nothing.
    void recordWithoutAuditArgument(unsigned long messageId);
    bool changed() const;
    // Drops every recorded change after the first `count`.
    void keepRecords(long count);
    // The alert and the audit record when a change was recorded.
    void sendRecords();

    // Answers the console once: status and text; kAnswered.
    long answer(unsigned long status, const std::string& text);
    long answerMessage(unsigned long status, unsigned long messageId);
    bool answered() const { return m_answered; }
    // The console was answered by a part the setter called; kAnswered.
    long answeredElsewhere() {
        m_answered = true;
        return kAnswered;
    }
    // The pending message the dispatcher answers a 0 result with.
    void setPending(unsigned long messageId);

    // The instance of the header's id when it belongs to the header's client
    // and agent type; false (logged "Failed lookup") otherwise.
    bool instanceOfHeader();

    // The create step: the instance with `backupSet` and its subclient
    // `subclient`, or with the instance id of the header when it has one
    // (a further backup set). 0 with `app` resolved, else the result with
    // its log line and pending message set.
    int createEntity(const char* backupSet, const char* subclient, ApplicationId& app);
    // A creation's result as the create step judges it: 0 goes on, any other
    // is logged with its pending message and returned.
    int judgeCreate(int rc);
    // A further subclient in the backup set of `app`, marked command-line
    // (`log`: log command-line); 0 or 50209 go on, false with the pending
    // message otherwise.
    bool createCommandLineSubclient(ApplicationId& app, const char* name, bool log = false);
    // A further subclient `name` in the backup set of `app`, in `created`: 0
    // (50209 reuses the one there), else the code, the maximum logged under
    // `tag` with its pending message.
    int createBeside(ApplicationId& app, const char* name, ApplicationId& created, const char* tag);
    // The default subclient of the header's instance, for a status command:
    // its identity with its application number, or null after the log line
    // (`appIdFailure` names getAppId's) and, but for an unreadable identity,
    // the pending message `setupFailure`.
    std::unique_ptr<ApplicationId> defaultSubclient(unsigned long& appId, const char* appIdFailure,
                                                    unsigned long setupFailure);
    // The instance of a new pseudo client (the header's client) by name into
    // the header, `app` bound to its default subclient and its backup set
    // made the instance's default one; false after the log line.
    bool pseudoClientInstance(unsigned long long backupSetId, unsigned long long subclientId, ApplicationId& app);
    // The delete step: the application ids of the named instance removed,
    // the last listed first. 1 or 0.
    long deleteInstance();

    // The transaction of a segment: started before the first write, committed
    // before any wait on an agent or the answer, rolled back on failure.
    bool beginSegment();
    bool commitSegment();
    void rollbackSegment();
    // The newer style's completion: `store` in a segment, then status 1 and
    // the records; 0 or kAnswered when `store` or the segment failed.
    long storeAndAnswer(const std::function<bool()>& store);
    DBtran* tran() { return m_tran.get(); }

private:
    const SetterDescriptor& m_descriptor;
    AgentsHandlers& m_manager;
    MessageInfo* m_info;
    SetInstancePropertiesHeaderItem& m_header;
    char* m_instanceName;
    EvSubClient& m_subclient;
    EvEvent& m_event;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};
    MessageWalker m_walker, m_finder;
    std::vector<char> m_copy, m_found;
    uint32_t m_operation = 0;
    long m_result = 0;
    bool m_answered = false;
    std::unique_ptr<DBtran> m_tran;
};

// An item's transaction of its own, nested in the segment's: started at
// once, after the log line of a start that failed; one left open rolls back
// at the end of its scope.
class ItemTransaction {
public:
    explicit ItemTransaction(InstanceSetterCall& call);
    ItemTransaction(const ItemTransaction&) = delete;
    ItemTransaction& operator=(const ItemTransaction&) = delete;

    bool started() const { return m_tran.isStarted(); }
    long commit() { return m_tran.commitTran(); }
    long rollback() { return m_tran.rollbackTran(); }
    const std::string& errorText() const { return m_tran.errorText(); }
    operator DBtran*() { return &m_tran; }

private:
    DBtran m_tran;
};

}  // namespace dbinstance
