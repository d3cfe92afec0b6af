#pragma once
// One agent-type property request: the agent its header names, the objects
// bound for it, what its items keep for the end item and for after the last
// item, the current item, and the alert and audit record of what changed.

#include "platform/entity/EntityStatus.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "subclient/EditorItems.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

class EntitySettingHandlers;
class EvSubClient;
class LegacyCall;
struct MessageInfo;

// How an item that returns ItemEnd::Return ends the request.
enum class AppTypeEnding {
    None,
    Failed,              // result 0, nothing answered: the dispatcher answers
    Answered,            // result 100: the caller has its answer
    Closing,             // the walk stops; the alert and the audit are still written
    FailedAfterChanges,  // result 0 for the dispatcher; what changed before is still recorded
};

// A value the end item sends on when it changed.
struct ChangedNotice {
    bool changed = false;
    std::string text;
};

class AppTypeRequest {
public:
    static constexpr const char* kTag = "EvAppMgr::onMsgSetAppTypeProperties";
    static constexpr size_t kStoredFormSize = 4104;

    AppTypeRequest(EntitySettingHandlers& manager, LegacyCall& call, EvSubClient& subclient);

    EntitySettingHandlers& manager;
    LegacyCall& call;
    EvSubClient& subclient;
    EvEvent& event;
    MessageInfo* request;

    // The current item.
    unsigned itemId = 0;
    unsigned itemLength = 0;
    const char* value = nullptr;
    // Its first 32 bits, zero-padded when it is shorter.
    uint32_t number() const;
    bool flag() const { return number() != 0; }
    // Its text, up to its NUL and within its length.
    std::string text() const;
    // The frame opens no transaction: every setter writes at once.
    void* tran() const { return nullptr; }
    // A property that was never stored reads as its default.
    static bool readsAsDefault(int status) { return status == kEntityNotFound; }

    // The header's ids; the selector items replace the agent type.
    uint32_t header[3] = {};
    unsigned long halvornId = 0, clientId = 0, appType = 0;
    bool named = false;
    unsigned long exchangeInstance = 0;
    int clientOs = 0;
    long result = 1;
    bool resetArchiveGroup = true;
    AppTypeEnding ending = AppTypeEnding::None;

    EvAlertEx alert;
    EvGuiAudit audit{nullptr};
    EvMessageContainer auditContainer;

    // Objects bound by the header item, for its client and agent type.
    ApplicationTypeFS fileSystem{0, 0};
    MsExchangeMBoxInstance exchange{0};
    ExtendedProperties extended{0, 0};
    std::list<unsigned long> documentInstances;
    // Bound by the SQL Server item that overrides the global authentication.
    ApplicationTypeMSSQL sqlServer{0, 0};
    // Bound by the Dunvary activity-log item, the Lotus Notes recall item and
    // the quick-recovery credential item for the items after them.
    ApplicationTypeDunvaryDB dunvary{0, 0};
    ApplicationTypeLNotes6Doc lotusNotes{0, 0};
    ApplicationTypeReplication replication{0, 0};
    bool credentialsStored = false;
    // The agent or instance object an item made for itself.
    std::unique_ptr<KZApplicationType> itemAgent;
    std::unique_ptr<Instance> itemInstance;
    // An object whose setters stage what the item changed, written after it.
    KZApplicationType* staged = nullptr;
    bool stagedNotWritten = false;

    // Kept for the end item.
    std::list<std::string> adServers;
    std::string directoryServer, directoryUser, directoryPassword, directoryStoredForm;
    bool gotDirectoryServer = false, gotDirectoryUser = false, gotDirectoryPassword = false;
    std::list<std::string> tags;
    ChangedNotice metaDataLocation, classificationEnabled, clientPriority, updateInterval, inactivityPeriod;
    std::string newLogLocation, storedLogLocation;
    bool logLocationChanged = false;
    unsigned long newOptionFlags = 0;
    bool optionFlagsChanged = false;
    uint64_t changeMask = 0;
    unsigned long endAnswer = 0;
    // Kept for after the last item.
    std::optional<std::string> nasLogin, nasPassword;
    std::list<DirSharePair> shares;
    std::list<std::string> owaAddresses, eraseFolders;
    std::optional<unsigned long> objectServerInterval, maxCacheSize, minCacheSize;

    // A change recorded under one message id on the alert and the audit,
    // with the same arguments on both.
    template <class... Args>
    void recordChange(uint32_t messageId, const Args&... args) {
        comment(messageId, args...);
        auditContainer.SetMessageID(static_cast<int>(messageId), true);
        ((auditContainer << args), ...);
        audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
    }
    // A flag's on or off id, with the integer 0 on the alert or with nothing;
    // the audit carries no argument.
    void recordFlag(uint32_t messageId, bool zeroOnAlert);
    // An alert comment alone.
    template <class... Args>
    void comment(uint32_t messageId, const Args&... args) {
        alert.SetComments(messageId);
        ((alert << args), ...);
    }
    // The localised text of `messageId` in a 100-byte buffer.
    std::string shortText(unsigned long messageId);

    // Ends the request at once: the walk stops.
    ItemEnd endRequest(AppTypeEnding how) {
        ending = how;
        return ItemEnd::Return;
    }
    // Answers the caller with status 0 and the text of `messageId`, and ends
    // the request with result 100.
    ItemEnd answerAndEnd(unsigned long messageId);

    // The request's agent object of class `Agent` for the current client and
    // agent type (the given one, when not 0), looked up when asked.
    template <class Agent>
    Agent* agent(bool lookedUp, unsigned long type = 0) {
        itemAgent = std::make_unique<Agent>(clientId, type ? type : appType);
        if (lookedUp) itemAgent->lookup(nullptr);
        return static_cast<Agent*>(itemAgent.get());
    }
    // Writes what the item staged; false, logged, when it could not be
    // written: the item then fails the request.
    bool writeStaged();
};
