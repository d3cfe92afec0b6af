#pragma once
// Runs a database agent's program for a client and waits for its end. A
// cloud database client (its property "Cloud Database Proxy", the id of the
// client that reaches the cloud database for it) runs its programs on that
// proxy. Programs run through CKzNetwork::ExecRemoteCmdAndWait on the run
// client's network host name.

#include "platform/base/CYulError.h"
#include "platform/net/CKzNetwork.h"

#include <list>

class DBtran;
class FkMessageBase;
namespace App {
class MemberServers;
}

class DbRemoteExecUtil {
public:
    static constexpr const char* kProxyProperty = "Cloud Database Proxy";

    explicit DbRemoteExecUtil(unsigned long clientId) : m_clientId(clientId), m_runClientId(clientId) {}

    // Whether the client is a cloud database client with a proxy.
    bool IsCloudDBInstance(DBtran* tran = nullptr);
    // Runs `request` (a kzsRemoteExecuteAsUserRequestType) on the client.
    CYulError Run(CKzNetwork& session, const FkMessageBase& request, kzsRemoteExecuteResponseType& response,
                  int timeoutSeconds, bool& timedOut, DBtran* tran = nullptr);
    // The same on the client's proxy, for the cloud database instance `instanceId`.
    CYulError RunOnProxy(unsigned long instanceId, CKzNetwork& session, const FkMessageBase& request,
                         kzsRemoteExecuteResponseType& response, int timeoutSeconds, bool& timedOut,
                         DBtran* tran = nullptr);
    // The client the last run ran on (the client until a run).
    unsigned long GetRunClientID() const { return m_runClientId; }

    // The access nodes that reach a cloud application, appended to `nodes`
    // in order without repeats; 0, or 1 when the database cannot be read.
    // A client's nodes for agent `appType`: the member servers of each of its
    // instances (in instance order), then its cloud database proxy; for an
    // agent other than the virtual-server agent only the nodes that have that
    // agent. Client groups are their clients.
    static int GetAccessNodes(std::list<unsigned long long>& nodes, unsigned long clientId, unsigned long appType);
    // An instance's nodes (its member servers, then its cloud proxy servers)
    // when `instanceId` is set, else those of `clientId` for `appType`.
    static int GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes, unsigned long instanceId,
                                          unsigned long appType, unsigned long clientId, int cloudType);
    // The nodes a request names.
    static int GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes, const App::MemberServers& members,
                                          unsigned long appType, int cloudType);

private:
    CYulError runOn(unsigned long clientId, const FkMessageBase& request, kzsRemoteExecuteResponseType& response,
                    int timeoutSeconds, bool& timedOut, DBtran* tran);

    unsigned long m_clientId;
    unsigned long m_runClientId;
    unsigned long m_proxyId = 0;
};
