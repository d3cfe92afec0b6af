#pragma once
// What the Oracle blocks of one subclient list read once for the whole list:
// the content of its subclients (pluggable databases held whole, table
// spaces, data files), the client's operating system and proxy group, and
// whether the instance is a container. Each read is made when a block first
// asks for it and kept while the object lives; a block outside a list reads
// for its own subclient alone.

#include "platform/entity/agents/OracleSubclientContent.h"
#include "platform/entity/classes/ApplicationId.h"

#include <optional>
#include <string>
#include <utility>

class OracleListReads {
public:
    // The subclients of `backupSetId` of the instance, or `subclientId` alone when it is not 0.
    OracleListReads(unsigned long clientId, unsigned long instanceId, unsigned long backupSetId,
                    unsigned long subclientId);
    ~OracleListReads();
    OracleListReads(const OracleListReads&) = delete;
    OracleListReads& operator=(const OracleListReads&) = delete;

    // The reads of the list being sent on this thread that hold subclient
    // `subclientId` of this client and instance; null when there is none.
    static OracleListReads* find(unsigned long clientId, unsigned long instanceId, unsigned long subclientId);

    const OracleContent<std::string>& pluggableDatabases();
    const OracleContent<std::string>& tableSpaces();
    const OracleContent<OracleDataFile>& dataFiles();
    bool unixClient();
    const std::string& eligibleProxyGroup();
    // Whether the instance of `identity` is a container: 0 when read, else
    // the failure (an instance that is no Oracle one fails too).
    int containerInstance(ApplicationId& identity, bool& container);

private:
    const unsigned long m_clientId;
    const OracleContentScope m_scope;
    OracleListReads* const m_before;
    std::optional<OracleContent<std::string>> m_pluggable, m_spaces;
    std::optional<OracleContent<OracleDataFile>> m_files;
    std::optional<bool> m_unix;
    std::optional<std::string> m_proxyGroup;
    std::optional<std::pair<int, bool>> m_container;
};
