#pragma once
// What the DAG pseudo-client requests share: their frame, the member-server
// properties of a DAG pseudo client and the association of its member
// servers.

#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/entity/classes/ContentRecords.h"

#include <optional>
#include <string>
#include <vector>

class ClientProperties;

namespace dag {

constexpr unsigned long kExchangeDatabaseAgent = 53;
constexpr unsigned long kAgentVersion = 1000;

// The frame of a DAG request: failures answer code 1 with the catalogue's
// text in one transaction of the request's own; `encodeLine` is the line of
// an answer that cannot be encoded.
constexpr XmlFrame frame(const char* tag, const char* encodeLine) {
    return XmlFrame::console(tag)
        .sets(Jov::RegisterSubsystem)
        .owned()
        .lines({"ErrorCode [%d] returned from XMLDecoder::Initialize", "ErrorCode [%d] returned from unserialize",
                encodeLine});
}

// The member-server properties of a client, in stored order; 0 or the
// store's status.
int readMemberServers(ClientProperties& properties, std::vector<DAGMemberServerProperty>& members);

// The client of a member server's host name in `id`: 0, kEntityNotFound
// when it is not known, else the status of the read that failed (logged).
int memberServerId(const char* tag, const std::string& hostName, unsigned long& id);

// Associates a selected member server with the DAG (its Exchange backups
// off) or releases it (backups on); a member that is not a known client is
// skipped and its other failures are logged only. False when the member's
// client could not be read.
bool moveMemberServer(const char* tag, const std::string& hostName, bool associate);

// The caller may manage every member server of these host names that is a
// known client; false too when one of them could not be read.
bool mayManageMembers(XmlCall& call, const char* tag, const std::vector<std::string>& hostNames);

// The request's member servers as stored properties and as host names
// (empty names left out).
struct MemberServerEntry {
    std::string hostName;
    bool selected = false;
    bool agentInstalled = false;
};
std::vector<MemberServerEntry> memberServersOf(Jov::DAGSetup* setup);

// The plain text of a request's password field (type 1 plain, else the
// stored form); false when a stored form does not decrypt. Never logged.
bool plainPassword(const FkProtectedText& password, std::string& plain);

// The stored member servers as a reply lists them.
std::vector<Jov::DAGMemberServer> listedMembers(const std::vector<DAGMemberServerProperty>& stored);

// The caller may install clients, in the rights model in force (logged
// under `tag` when not).
bool mayInstallClients(XmlCall& call, const char* tag);

// The connection settings a request gives for a DAG pseudo client; what it
// leaves out (null, unset) is kept.
struct ConnectionChange {
    const std::string* nameServer = nullptr;
    // The name server is stored even when it equals the stored one.
    bool storeEqualNameServer = false;
    Common::UserPassword* account = nullptr;
    std::optional<bool> useProxy;
    std::optional<unsigned long> proxyClientId;
};
// Stores the settings of `change` that differ from those stored (plain
// texts compared for the password); 0, or the message of the setting that
// could not be stored.
unsigned long storeConnection(const char* tag, unsigned long clientId, ClientProperties& properties,
                              const ConnectionChange& change);

}  // namespace dag
