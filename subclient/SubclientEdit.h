#pragma once
// One walk of the subclient editor: the request-local state its item bodies
// share, the current item, and the way a body records a change on the
// request's alert and audit.

#include "platform/entity/EntityStatus.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvMessageContainer.h"
#include "subclient/EvSubClient.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <string>

struct MessageInfo;

// How an item body ends: the next item, the failure exit (the walk stops and
// the request is rolled back), or at once: rolled back as well, the dirty mark
// cleared and the request answered as failed.
enum class ItemEnd { Next, Fail, Return };

class SubclientEdit {
public:
    static constexpr const char* kTag = "EvSubClient::onMsgGUIDataSubClient";

    SubclientEdit(EvSubClient& subclient, MessageInfo* request, EvEvent& event);

    EvSubClient& sc;
    MessageInfo* request;
    EvEvent& event;
    EvExternal names{0};
    EvMessageContainer auditContainer;
    uint32_t userId = 0;

    // The current item: its id and the bytes the walker copied into the
    // request object's item buffer.
    unsigned itemId = 0;
    unsigned itemLength = 0;

    uint32_t prescanAppType = 0;
    uint32_t commitItems = 0;
    // Commit items whose subclient the console was told of as committed.
    uint32_t commitReplies = 0;
    bool subclientCreated = false;
    size_t subclientPolicyId = 0;
    std::string xmlText;
    bool xmlReceived = false;
    uint32_t xmlKind = 0;
    bool vmCheckDone = false, discoveredVm = false;
    bool oraBackupsCleared = false;
    // The data-classification scan setting changed, and its new value.
    bool dcScanChanged = false, dcScanEnabled = false;

    // Backup-set settings that earlier items announce and the storage-policy
    // item applies: the property flags with the marks derived from them, the
    // NAS turbo value (each with its arrival), the archiving and
    // archiving-mode flags.
    uint32_t backupSetFlags = 0;
    bool backupSetFlagsReceived = false;
    bool cdrFileSystem = false, onDemand = false, complianceArchiver = false, netAppImage = false,
         wildcardContent = false;
    bool nasTurboReceived = false, nasTurbo = false, nasTurboRead = false;
    bool archivingFlag = false, archivingMode = false;
    // The archive configuration's second value (item 4165) and network
    // throttle (-1: none given) that the compression item stores.
    uint32_t archConfigValue = 0;
    int64_t networkThrottle = -1;
    // The proxies of the snapshot copy to tape, written after the walk.
    std::list<std::string> snapCopyProxies;
    // The request's storage-policy moves, for the synthetic full.
    bool storagePolicyChanged = false;
    std::list<uint32_t> syntheticFullSubclients;

    // The item's first 32 bits, zero-padded when it is shorter.
    uint32_t number() const {
        uint32_t value = 0;
        std::memcpy(&value, sc.m_itemBuffer.data(), itemLength < 4 ? itemLength : 4);
        return value;
    }
    bool flag() const { return number() != 0; }
    void* tran() const { return sc.tran(); }
    // Whether a read that answered `status` counts as the default value: a
    // setting not stored yet.
    static bool readsAsDefault(int status) { return status == kEntityNotFound; }
    // Runs a write the edit goes on after (`write` answers its status) in a
    // savepoint of the edit's transaction; whether it was refused (status
    // not 0): its own writes are then undone, it is logged with `what`, and
    // its change is recorded nowhere.
    bool refused(const std::function<int()>& write, const char* what) const;
    // The same savepoint for an item that logs a refused write itself:
    // `write`'s status, its own writes undone when it is not 0.
    int undoneIfRefused(const std::function<int()>& write) const;
    // The item's text, up to its NUL (the walker ends it with one).
    std::string text(size_t from = 0) const;
    // Copies the item's value with its NUL into a text buffer of the request object.
    void keepText(EvSubClient::TextBuffer& buffer) const;

    // A change recorded under one message id on the alert and the audit,
    // with its arguments (the old and new value, and what else the message
    // names), or none for an on/off id.
    template <class Old, class... Rest>
    void recordChange(uint32_t messageId, const Old& oldValue, const Rest&... rest) {
        sc.m_alert.SetComments(messageId);
        ((sc.m_alert << oldValue) << ... << rest);
        auditChange(messageId, oldValue, rest...);
    }
    // The same on the audit alone.
    template <class Old, class... Rest>
    void auditChange(uint32_t messageId, const Old& oldValue, const Rest&... rest) {
        auditContainer.SetMessageID(static_cast<int>(messageId), true);
        ((auditContainer << oldValue) << ... << rest);
        sc.m_audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
    }
    void recordChange(uint32_t messageId);
    // A flag's on or off id, with the integer 0 on the alert or with nothing.
    void recordFlag(uint32_t messageId, bool zeroOnAlert);
    // A change recorded as one text under one message id on the alert and the audit.
    void recordText(uint32_t messageId, const std::string& text);
    // One audit parameter with a name.
    void auditName(uint32_t messageId, const char* name);
    // A change with one text argument on the alert and the audit.
    void recordText(uint32_t messageId, const char* text);
    // One audit parameter without arguments.
    void auditOnly(uint32_t messageId);
};

// The endings of a walk, each run once: the normal one commits the request
// and starts its follow-up work; the failure ending rolls it back. The
// editor's result.
bool finishEdit(SubclientEdit& edit);
bool failEdit(SubclientEdit& edit);

// Logs under `tag` that the subclient the request numbers has no application id.
void logApplicationIdFailure(EvEvent& event, const char* tag, const EvSubClient& sc);
