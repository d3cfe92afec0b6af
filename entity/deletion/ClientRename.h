#pragma once
// The rename step of the client property request: the new client name,
// network host name and server host name that the rename items carry,
// applied once the other items are. The pushed form tells the client
// machine first and then writes the server's records; the other form
// writes the records alone.

#include <cstdint>
#include <optional>
#include <string>

class EvAlertEx;
class EvGuiAudit;
class KZClient;
class LegacyCall;

class ClientRename {
public:
    ClientRename(LegacyCall& call, EvAlertEx& alert, EvGuiAudit& audit)
        : m_call(call), m_alert(alert), m_audit(audit) {}

    // Whether the item carries a new name: a client id, then the name.
    static bool carriesName(uint32_t id);
    // Whether the item is one of the rename's; its value is kept.
    bool note(uint32_t id, const char* value, unsigned length);
    // The web-search clients that use the renamed client as their web
    // server follow a pushed rename.
    void updateWebSearchClients() { m_webSearchClients = true; }
    bool requested() const { return m_pushed.any() || m_recorded.any(); }

    // Renames the client: 1, 100 when answered here, 0 when the dispatcher
    // answers the failure. `clientName` is the request's client as its
    // header named it, for the audit records of the web-search clients.
    long apply(unsigned long halvornId, uint32_t clientId, const std::string& clientName);

private:
    struct Wanted {
        std::optional<std::string> name, hostName, serverHostName;
        bool any() const { return name || hostName || serverHostName; }
    };
    struct Names {
        std::string name, hostName, serverHostName;
    };
    enum class Field { Name, HostName, ServerHostName };

    long applyPushed(unsigned long halvornId, uint32_t clientId, const std::string& clientName);
    long applyToRecords(unsigned long halvornId, uint32_t clientId);
    bool noJobsRunning(uint32_t clientId);
    bool allowed();
    bool readCurrent(KZClient& client, Names& current);
    bool free(const Wanted& wanted, const Names& current, uint32_t clientId, bool selfCounts);
    bool contactable(const Names& current);
    bool push(unsigned long halvornId, uint32_t clientId, const Names& current, bool& hostWritten);
    bool writeHostName(unsigned long halvornId, uint32_t clientId, const std::string& hostName);
    void renameVirtualMachines(unsigned long halvornId, uint32_t clientId, const Names& current);
    bool renameInWebSearchClients(unsigned long halvornId, uint32_t clientId, const std::string& clientName);
    bool write(KZClient& client, const Wanted& wanted, const Names& current);
    void record(Field field, const std::string& current, const std::string& wanted);
    void followHostName(uint32_t clientId, const std::string& current, const std::string& wanted,
                        const char* pipelineError);
    bool moveMediaLibraryHosts(uint32_t clientId, const std::string& current, const std::string& wanted,
                               const char* failureLine);

    LegacyCall& m_call;
    EvAlertEx& m_alert;
    EvGuiAudit& m_audit;
    Wanted m_pushed, m_recorded;
    bool m_noPush = false;
    bool m_webSearchClients = false;
};
