#pragma once
// The rename step of the client property request: the new client name,
// network host name and server host name that the rename items carry,
// written to the server's records once the other items are applied.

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
    bool requested() const { return m_name || m_hostName || m_serverHostName; }

    // Writes the names of the client to its records alone: 1, 100 when
    // answered here, 0 when the dispatcher answers the failure.
    long applyToRecords(unsigned long halvornId, uint32_t clientId);

private:
    struct Names {
        std::string name, hostName, serverHostName;
    };
    bool allowed();
    bool free(const Names& current, uint32_t clientId);
    bool write(KZClient& client, const Names& current);

    LegacyCall& m_call;
    EvAlertEx& m_alert;
    EvGuiAudit& m_audit;
    std::optional<std::string> m_name, m_hostName, m_serverHostName;
    bool m_noPush = false;
};
