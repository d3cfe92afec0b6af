#pragma once
// The alert record of a request: the entities it concerns, the user, the
// condition and its comments. sendAlert stores it as rows of the server
// database, outside the caller's transaction.

#include "platform/event/AlertEventMsg.h"
#include "platform/event/ArgumentInfo.h"

#include <string>
#include <vector>

class EvAlertEx {
public:
    static constexpr long kCommentEventMessageId = 0x4A00003F;

    EvAlertEx() { Clear(); }

    EvAlertEx* Clear();

    void setHalvornId(long id, const char* name) { setIdAndName(m_halvornId, m_halvornName, id, name); }
    void setClientGroupId(long id, const char* name) { setIdAndName(m_clientGroupId, m_clientGroupName, id, name); }
    void setClientId(long id, const char* name) { setIdAndName(m_clientId, m_clientName, id, name); }
    void setSubClientId(long id, const char* name) { setIdAndName(m_subclientId, m_subclientName, id, name); }
    void setBackupsetId(long id, const char* name) { setIdAndName(m_backupsetId, m_backupsetName, id, name); }
    void setappTypeId(long id, const char* name) { setIdAndName(m_appTypeId, m_appTypeName, id, name); }
    void setInstanceId(long id, const char* name) { setIdAndName(m_instanceId, m_instanceName, id, name); }
    void setBrankelId(long id, const char* name) { setIdAndName(m_brankelId, m_brankelName, id, name); }
    void setClientGroupName(const char* name) { m_clientGroupName = name ? name : ""; }

    void setAlert(long id, const char* /*name*/) { m_alertId = id; }
    void setWhomId(long id, const char* /*name*/) { m_whomId = id; }
    void setCondition(long condition) { m_condition = condition; }
    void setJobId(long long jobId) { m_jobId = jobId; }
    void setAlertType(int type) { m_alertType = type; }
    void setAlertCriteria(int criteria) { m_alertCriteria = criteria; }
    void setAlertStatus(int status) { m_alertStatus = status; }
    void setSchedPolicyId(int id) { m_schedPolicyId = id; }

    long getHalvornId() const { return m_halvornId; }
    long getClientGroupId() const { return m_clientGroupId; }
    long getClientId() const { return m_clientId; }
    long getSubClientId() const { return m_subclientId; }
    long getBackupsetId() const { return m_backupsetId; }
    long getappTypeId() const { return m_appTypeId; }
    long getInstanceId() const { return m_instanceId; }
    long getBrankelId() const { return m_brankelId; }
    long getAlertId() const { return m_alertId; }
    long getCondition() const { return m_condition; }
    long long getJobId() const { return m_jobId; }
    int getAlertType() const { return m_alertType; }
    int getAlertCriteria() const { return m_alertCriteria; }
    int getAlertStatus() const { return m_alertStatus; }
    int getSchedPolicyId() const { return m_schedPolicyId; }
    long getWhomId() const { return m_whomId; }
    long getEventMsgCount() const { return m_eventMsgCount; }
    const std::string& getHalvornName() const { return m_halvornName; }
    const std::string& getClientGroupName() const { return m_clientGroupName; }
    const std::string& getClientName() const { return m_clientName; }
    const std::string& getSubClientName() const { return m_subclientName; }
    const std::string& getBackupsetName() const { return m_backupsetName; }
    const std::string& getappTypeName() const { return m_appTypeName; }
    const std::string& getInstanceName() const { return m_instanceName; }
    const std::string& getBrankelName() const { return m_brankelName; }
    std::string& getComment() { return m_comment; }
    const std::string& getComment() const { return m_comment; }
    std::string& getMsgString() { return m_msgString; }
    const std::string& getMsgString() const { return m_msgString; }
    const std::vector<AlertEventMsg>& getEventMsgList() const { return m_eventMsgList; }

    void setComment(std::string comment) { m_comment = std::move(comment); }

    // Starts a comment of `commentMessageId`; the arguments that follow belong to it.
    void SetComments(unsigned long commentMessageId);
    EvAlertEx& operator<<(const char* text);
    EvAlertEx& operator<<(const std::string& text) { return *this << text.c_str(); }
    EvAlertEx& operator<<(int value);
    EvAlertEx& operator<<(unsigned int value);
    EvAlertEx& operator<<(unsigned long value);
    EvAlertEx& operator<<(unsigned short value);
    // Adds the localized text of `messageId` as a text argument of the current comment.
    void pushEventMsgString(unsigned long messageId);
    void ClearEventMsgList();
    // Forgets the comments after the first `count`, with their arguments.
    void keepComments(long count);

    // Appends the localized text of `messageId` with `arguments` to the message string.
    void fmtMsgString(unsigned long messageId, const ArgumentInfo& arguments = ArgumentInfo());

    // The text of each comment, its message filled with its arguments.
    std::vector<std::string> renderedComments() const;

    // Stores the alert (see EvRecordStore) and logs it, with its type,
    // criteria and status where they are given (not 0). 0 when stored.
    int sendAlert(int alertType, int alertCriteria, int alertStatus);

private:
    static void setIdAndName(long& id, std::string& name, long newId, const char* newName) {
        id = newId;
        name = newName ? newName : "";
    }
    void appendArgument(long type, std::string text);

    int m_alertType, m_alertCriteria, m_alertStatus;
    long m_brankelId;
    long m_halvornId, m_clientGroupId, m_clientId, m_subclientId, m_backupsetId, m_appTypeId, m_instanceId;
    long m_alertId, m_condition;
    long long m_jobId;
    std::string m_halvornName, m_clientGroupName, m_clientName, m_subclientName, m_backupsetName, m_appTypeName,
        m_instanceName, m_brankelName;
    std::string m_comment;
    long m_whomId;
    int m_schedPolicyId;
    std::vector<AlertEventMsg> m_eventMsgList;
    long m_commentMessageId, m_eventMessageId, m_eventMsgCount;
    std::string m_msgString;
};
