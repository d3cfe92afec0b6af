// The connection settings of a DAG pseudo client (name server, its account,
// the proxy) as an update or a discovery of its member servers changes them.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/Common.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "topology/DagPseudoClients.h"

#include <string>

namespace {

namespace Account = Common::UserPasswordFields;

// The account of `account` where it differs from the stored one.
unsigned long storeAccount(const char* tag, unsigned long clientId, ClientProperties& properties,
                           Common::UserPassword& account) {
    std::string storedUser, storedPassword;
    properties.getAssociatedNameServerUserName(storedUser);
    properties.getAssociatedNameServerPassword(storedPassword, false);
    const std::string user = account.getstring(Account::userName);
    if (account.isSet(Account::userName) && user != storedUser) {
        EvDebug::DebugLvl(tag, 7, "Got user account [%s] for DAG clientId [%lu].", user.c_str(), clientId);
        if (properties.setAssociatedNameServerUserName(user) != 0) {
            EvDebug::Error(tag, "Failed to set associated user name for DAG clientId [%lu].", clientId);
            return Msg::NameServerUserNotStored;
        }
    }
    std::string password;
    // A password that does not decrypt does not replace the stored one.
    const bool opened = dag::plainPassword(account.getpstringobjectByRef(Account::password), password);
    if (account.isSet(Account::password) && (!opened || password != storedPassword)) {
        EvDebug::DebugLvl(tag, 7, "Got password for DAG clientId [%lu].", clientId);
        if (!opened || properties.setAssociatedNameServerPassword(password) != 0) {
            EvDebug::Error(tag, "Failed to set associated user password for DAG clientId [%lu].", clientId);
            return Msg::NameServerPasswordNotStored;
        }
    }
    return 0;
}

}  // namespace

namespace dag {

unsigned long storeConnection(const char* tag, unsigned long clientId, ClientProperties& properties,
                              const ConnectionChange& change) {
    if (change.nameServer) {
        std::string stored;
        properties.getAssociatedNameServerName(stored);
        if (change.storeEqualNameServer)
            EvDebug::Error(tag, "Got name server [%s] for DAG clientId [%lu].", change.nameServer->c_str(), clientId);
        if ((change.storeEqualNameServer || *change.nameServer != stored) &&
            properties.setAssociatedNameServerName(*change.nameServer) != 0) {
            EvDebug::Error(tag, "Failed to set associated name server for DAG clientId [%lu].", clientId);
            return Msg::NameServerNotStored;
        }
    }
    if (change.account)
        if (unsigned long message = storeAccount(tag, clientId, properties, *change.account)) return message;
    bool storedFlag = false;
    unsigned long storedProxy = 0;
    properties.isUseProxyForDAGSet(storedFlag);
    properties.getDAGProxyClient(storedProxy);
    if (change.useProxy && *change.useProxy != storedFlag && properties.setUseProxyForDAG(*change.useProxy) != 0) {
        EvDebug::Error(tag, "%s", "Failed to set use proxy for DAG.");
        return Msg::ClientPropertiesNotSet;
    }
    if (change.proxyClientId && *change.proxyClientId != storedProxy &&
        properties.setDAGProxyClient(*change.proxyClientId) != 0) {
        EvDebug::Error(tag, "%s", "Failed to set DAG proxy client.");
        return Msg::ClientPropertiesNotSet;
    }
    return 0;
}

}  // namespace dag
