#pragma once
// The task manager's requests by message type (the class key of the
// request's message class), each answered over its XML text. The deletion
// of a TMMsg::TaskOperationReq (operation 3) runs over the task tables here:
// it deletes every task the request names (its ids and its task entities) in
// one transaction, as TaskRows.h says. Every other request goes to the task
// manager, the service "TaskManager" of the client directory, as one message
// of its kind: the Halvorn, locale, user, request value, message type and
// caller flag (64 bits each, big-endian), then the request text
// (NUL-terminated); the service answers its result (0 done), the reply's
// text and the error text (each NUL-terminated). A task saved as a script
// goes as the script flags, third option, client, user, request value and
// login type (64 bits each), then the script path, the text after it, the
// login user, the login password in its stored form and the request text.

#include <string>

class EvTaskMgr {
public:
    static constexpr long kDeleteTasks = 3;
    static constexpr const char* kServiceHost = "TaskManager";
    // The message kinds: a task request, a log-monitor request, a task-folder operation.
    static constexpr unsigned long kControlTaskManager = 0x0900E005;
    static constexpr unsigned long kControlLogMonitor = 0x0900E007;
    static constexpr unsigned long kFolderOperation = 0x0900E009;
    static constexpr unsigned long kSaveAsScript = 0x0900E013;
    static constexpr int kTimeoutSeconds = 120;

    // Each answers 0 with the reply in `xml`, else non-zero with the
    // service's reply in `xml` (empty when it gave none) and the failure in
    // getErrorCode() and getErrorString(). The flags after `xml` other than
    // the caller's flag, the pointer and the text ask nothing here.
    int controlTaskManager(unsigned long halvornId, unsigned long locale, unsigned long userId, long long requestValue,
                           unsigned long messageType, std::string& xml, bool, void*, bool callerFlag, std::string,
                           bool);
    int controlLogMonitor(unsigned long halvornId, unsigned long locale, unsigned long userId, long long requestValue,
                          unsigned long messageType, std::string& xml);
    int handleFolderOperations(unsigned long halvornId, unsigned long locale, unsigned long userId,
                               long long requestValue, unsigned long messageType, std::string& xml);

    // The task of `xml` written as a script at `scriptPath` by the task
    // manager; `password` is the login's stored form, never a plain text.
    // 0, else non-zero with the failure in getErrorCode() and getErrorString().
    int saveAsScript(std::string scriptPath, int scriptFlags, int thirdOption, int clientId, std::string text,
                     int userId, std::string loginUser, std::string password, std::string& xml,
                     unsigned long requestValue, int loginType);

    int getErrorCode() const { return m_errorCode; }
    const std::string& getErrorString() const { return m_errorText; }

private:
    // The request of one kind to the service.
    int askService(unsigned long kind, unsigned long halvornId, unsigned long locale, unsigned long userId,
                   long long requestValue, unsigned long messageType, bool callerFlag, std::string& xml);
    // A task deletion over the task tables; false when `xml` is no deletion.
    bool deleteTasks(unsigned long messageType, std::string& xml, int& result);
    int fail(int code, std::string text);

    int m_errorCode = 0;
    std::string m_errorText;
};
