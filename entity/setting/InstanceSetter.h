#pragma once
// What the instance setters of the console's instance property request
// share: the header the dispatcher reads from the request, the walk over the
// request's items, the operation's rights check, the answers, and the alert
// comment and audit parameter of each change.

#include "entity/setting/ItemValues.h"
#include "framework/InstanceSetterHeader.h"
#include "framework/MessageWalker.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>
#include <string>
#include <vector>

struct MessageInfo;

// The operations of the operation item.
enum InstanceOperation : uint32_t { kOperationAdd = 1, kOperationDelete = 2, kOperationUpdate = 3 };

// The request's items, walked from the first.
class RequestItemWalk {
public:
    explicit RequestItemWalk(MessageInfo* info);
    char* first(unsigned* id, unsigned* length);
    char* next(unsigned* id, unsigned* length);

private:
    MessageInfo* m_info;
    std::vector<char> m_copy;
    MessageWalker m_walker;
};

// While it lives, the instance setters of this thread hold their success
// answer and their records (a failure is answered at once): the dispatcher
// stores the rest of the request with the setter's rows and answers once
// they are committed.
class HeldInstanceAnswer {
public:
    HeldInstanceAnswer();
    ~HeldInstanceAnswer();
    HeldInstanceAnswer(const HeldInstanceAnswer&) = delete;
    HeldInstanceAnswer& operator=(const HeldInstanceAnswer&) = delete;

    bool succeeded() const { return m_succeeded; }
    bool failed() const { return m_failed; }
    // The held success answer, when a setter gave one, and the records.
    void release(MessageInfo* info);

private:
    friend class InstanceSetterRequest;
    bool m_succeeded = false, m_failed = false;
    std::vector<EvAlertEx> m_alerts;
    std::vector<EvGuiAudit> m_audits;
    HeldInstanceAnswer* m_outer;
};

// The state of one setter's run: its alert, its audit record and its answers.
class InstanceSetterRequest {
public:
    InstanceSetterRequest(MessageInfo* info, const SetInstancePropertiesHeaderItem& header, const char* tag);

    MessageInfo* info() const { return m_info; }
    EvEvent& event() { return m_event; }
    EvAlertEx& alert() { return m_alert; }
    EvGuiAudit& audit() { return m_audit; }
    const char* tag() const { return m_tag; }
    unsigned long userId() const;

    // The three audit parameters that name the client, the agent and `instanceName`.
    void auditEntity(const char* instanceName);
    // The rights of `operation` on the header's entity: the agent (the
    // instance itself for an update), else the Halvorn. On a refusal the
    // caller has its answer and the refusal alert; false.
    bool operationAllowed(uint32_t operation);
    // Logs the operation's name.
    void logOperation(uint32_t operation);

    // Answers: status 0 with `text` or a message's text, status 1.
    long answerFailure(const std::string& text);
    long answerFailure(unsigned long messageId);
    long answerSuccess();

    // One change: the alert comment and the audit parameter of `messageId`
    // with the same texts, numbers, or the integer 0 in the comment alone.
    void recordTexts(unsigned long messageId, std::initializer_list<std::string> texts);
    void recordNumbers(unsigned long messageId, unsigned long before, unsigned long after);
    void recordBare(unsigned long messageId);
    bool changed() const { return m_alert.getEventMsgCount() > 0; }
    // The alert and the audit record, when a change was recorded.
    void sendRecords();

private:
    MessageInfo* m_info;
    const SetInstancePropertiesHeaderItem& m_header;
    const char* m_tag;
    EvEvent m_event;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};
    EvSecurityCheck m_security;
};
