#pragma once
// Runs a database agent's program for a client and waits for its end. A
// cloud database client (its property "Cloud Database Proxy", the id of the
// client that reaches the cloud database for it) runs its programs on that
// proxy. Programs run through CKzNetwork::ExecRemoteCmdAndWait on the run
// client's network host name.

#include "platform/base/CYulError.h"
#include "platform/net/CKzNetwork.h"

class DBtran;
class FkMessageBase;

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

private:
    CYulError runOn(unsigned long clientId, const FkMessageBase& request, kzsRemoteExecuteResponseType& response,
                    int timeoutSeconds, bool& timedOut, DBtran* tran);

    unsigned long m_clientId;
    unsigned long m_runClientId;
    unsigned long m_proxyId = 0;
};
