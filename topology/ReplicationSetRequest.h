#pragma once
// The replication-set request: creates a set or opens a stored one, writes
// each property whose submitted value differs from the stored one (noting
// it in two change masks and in the alert's comments), and at the end item
// renames the set, applies its filters, moves its share, stores it and
// configures its consistency-point backups. One object per request, made
// and run by EvAppMgr::onMsgSetReplicationSets.

#include "framework/LegacyFrame.h"
#include "platform/entity/BackupContent.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TopologyHandlers;
class FileReplicationBackupSet;
class FileReplicationSubClient;

class ReplicationSetRequest {
public:
    // The walk goes on with the next item, or the request has ended.
    enum class Outcome { Go, Ended };

    // What an item of the property tables hands its row: the request's
    // state that the rows read and change.
    struct Changes {
        uint64_t props = 0, advanced = 0;
    };

    ReplicationSetRequest(TopologyHandlers& manager, LegacyCall& call);
    ~ReplicationSetRequest();
    void run();

    // For the property tables (ReplicationSetProperties.cpp).
    EvAlertEx& alert() { return m_alert; }
    EvEvent& event() { return m_event; }
    Changes& changes() { return m_changes; }
    FileReplicationBackupSet& set() { return *m_set; }
    unsigned long setId() const { return m_setId; }
    bool snapshotDriverOnDestination();
    // Ends the request with status 0 and the text of `messageId`.
    Outcome refuse(unsigned long messageId);
    // The same after the line "Unable to NAME, error [STATUS]".
    Outcome refuseCall(const char* name, int status);
    // A comment of the alert with its texts.
    void comment(unsigned long messageId, std::initializer_list<std::string> texts);

private:
    static constexpr size_t kSetRecordSize = 1024;
    static constexpr size_t kFilterKinds = 4;

    Outcome onItem(uint32_t id, const char* data, uint32_t length);
    Outcome frozen(uint32_t id, const char* data, uint32_t length);
    Outcome operation(uint32_t code);
    bool rightsGranted();
    bool setOfClient() const;
    Outcome create();
    Outcome destination(uint32_t client);
    Outcome keepShareItem(bool path, const char* data, uint32_t length);
    Outcome filterEntry(const char* data, uint32_t length);
    Outcome globalFilters(uint32_t value);
    Outcome defaultSubclientItem(uint32_t id, const char* data, uint32_t length);
    Outcome command(bool pre, const std::string& text);
    // A stored name or password: its read and write, the names of both for
    // the failure lines, its change bit and comment.
    struct NameAccess {
        std::function<int(std::string&)> get;
        std::function<int(const std::string&)> set;
        const char *getter, *setter;
        uint64_t changeBit;
        unsigned long comment;
    };
    Outcome changeName(const std::string& name, const NameAccess& access);
    Outcome changePassword(const char* data, uint32_t length, const NameAccess& access);
    Outcome prePostUser(const char* data, uint32_t length);
    Outcome prePostPassword(const char* data, uint32_t length);
    Outcome prePostOption(uint64_t flags);
    Outcome lockDataUser(const char* data, uint32_t length);
    Outcome lockDataPassword(const char* data, uint32_t length);
    Outcome endItem();
    Outcome applyFilters();
    void moveShare();
    Outcome storeShare();
    Outcome checkPolicy();
    void answer();
    void notifyClient();
    void raiseAlert();

    TopologyHandlers& m_manager;
    LegacyCall& m_call;
    EvEvent& m_event;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;

    uint32_t m_recordSetId = 0;
    std::string m_setName;
    uint32_t m_client = 0, m_agentType = 0, m_storagePolicy = 0, m_operation = 0;
    bool m_resetOnPolicyChange = true, m_fanIn = false;
    // Set by the operation item: the ids it checked may not change after it.
    bool m_opened = false;
    unsigned long m_setId = 0, m_defaultSubclient = 0;
    std::unique_ptr<FileReplicationBackupSet> m_set;

    uint32_t m_destination = 0;
    std::string m_destinationHost;
    std::string m_oldPath, m_newPath, m_oldShare, m_newShare;
    bool m_shareRead = false, m_shareChanged = false;
    std::optional<std::array<BackupContent, kFilterKinds>> m_filters;

    uint32_t m_status = 1;
    std::string m_statusText;
    Changes m_changes;
};
