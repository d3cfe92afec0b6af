#pragma once
// The working state of one legacy request that creates or edits subclients
// and backup sets: the identity the entity items collect, the agent
// configuration objects, the alert and audit of the request, its transaction
// and its pending failure text. One object serves one request on one thread;
// its state is shared by the editor's item families.

#include "platform/entity/ApplicationId.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/net/CYulSocket.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class DBtran;
class EvEvent;
struct MessageInfo;

// Reserved subclient names of the entity library.
extern const std::string KZ_DO_NOT_BACKUP;
extern const std::string KZ_DO_NOT_MIGRATE;
extern const std::string KZ_DO_NOT_CONTENT_INDEX;
extern const std::string KZ_DO_NOT_ARCHIVE;

class EvSubClient {
public:
    static constexpr size_t kTextSize = 4104;
    static constexpr size_t kResponseSize = 1025;
    static constexpr size_t kSlotCount = 35;
    using TextBuffer = std::array<char, kTextSize>;

    EvSubClient();
    ~EvSubClient();
    EvSubClient(const EvSubClient&) = delete;
    EvSubClient& operator=(const EvSubClient&) = delete;

    // The item editor: true when nothing is left for the caller to send.
    bool onMsgGUIDataSubClient(void* caller, MessageInfo* request, EvEvent& event);
    // Sends the pending failure text unless `handled`; true when it sent one.
    bool checkToSendResponse(bool handled, long long requestValue, CYulSocket socket);
    char* returnResponse() { return m_responseText.data(); }
    char* getErrorMsg() { return m_responseText.data(); }
    // The texts joined by ";  ".
    static void listToString(const std::list<const char*>& texts, std::string& out);
    // Writes the console audit record of the request's entity.
    void EvSubClientAudit(unsigned long userId, unsigned long auditOperation);

    // Resolves the request's subclient: creates it or confirms it may be edited.
    bool EvSubClientCreate(MessageInfo* info);

    // The agent configuration of an application type.
    SubclientConf* returnSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);
    bool initSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);
    bool updateSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);

    // The localized text of `messageId` as the pending failure text.
    void setResponse(EvEvent& event, unsigned long messageId);

    // Response and reporting.
    std::array<char, kResponseSize> m_responseText{};
    uint64_t m_responseStatus = 0;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};

    // Identity of the edited entity.
    ApplicationId m_appId;
    uint32_t m_appIdResolved = 0;
    uint32_t m_operation = 0, m_cellId = 0, m_clientId = 0, m_appType = 0, m_instanceId = 0, m_backupSetId = 0,
             m_subclientId = 0, m_dataArchiveGroupId = 0, m_indexArchiveGroupId = 0;
    bool m_gotOperation = false, m_gotCell = false, m_gotClient = false, m_gotAppType = false, m_gotInstance = false,
         m_gotInstanceName = false, m_gotBackupSetId = false, m_gotBackupSetName = false, m_gotSubclientId = false,
         m_gotSubclientName = false, m_gotDataPolicy = false, m_gotLogPolicy = false, m_gotNewName = false,
         m_contentChanged = false, m_contentReceived = false;
    bool m_isSPDB = false, m_isUserCentricBackupSet = false, m_ilmClassSet = false, m_archivingEnabled = false,
         m_backupTimeFlag = false;
    bool m_isOnDemandSPDoc = false, m_isSPSiteCollection = false, m_isSPOffice365 = false;
    uint64_t m_backupSetModifiedTime = 0, m_consoleBackupSetTime = 0;

    // Agent configuration: one borrowed object per family of agent types.
    std::array<SubclientConf*, kSlotCount> m_agentConfSlots{};
    SubclientConf* m_subclientConf = nullptr;

    uint32_t m_changeMask = 0;
    bool m_editResult = true;
    bool m_markBackupSetDirty = false;
    std::unique_ptr<BackupSet> m_dirtyBackupSet;

    std::unique_ptr<DBtran> m_tran;

    // Item storage: the walker's copy buffer and the texts that outlive their item.
    TextBuffer m_itemBuffer{};
    TextBuffer m_instanceName{}, m_backupSetName{}, m_subclientName{}, m_newName{};

    // Starts the request's transaction unless it has one; false (and none)
    // when it cannot be started.
    bool startTransaction(EvEvent& event, const char* tag);
    DBtran* tran() const { return m_tran.get(); }
    // Clears the marks that items 4001 and 4002 reset.
    void clearEntityMarks();
};
