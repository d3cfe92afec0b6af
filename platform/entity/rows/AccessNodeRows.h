#pragma once
// What a remote execution reads to find where to run: a client's network
// host name, the clients of a client group, the member and proxy servers of
// instances (APP_InstanceProp) and which clients hold an agent (APP_JOVName). Each call answers 0 or the
// database's code, with its text in `error` when given.

#include "platform/db/DbValue.h"

#include <list>
#include <string>
#include <vector>

class DBtran;

namespace AccessNodeRows {

// The client's network host name (no row when the client has none): net_hostname.
long hostName(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The clients of the client group, by id: clientId.
long groupClients(long long groupId, std::vector<DbRow>& found, std::string* error);
// Whose instances a member read covers: the client's, or one instance.
enum class Instances { OfClient, One };
// The current "VS Member Servers" and "Proxy Servers" of the instances of
// `id` that have a name row, by instance then row: componentNameId, attrName, attrVal.
long memberTexts(Instances instances, long long id, std::vector<DbRow>& found, std::string* error);
// Which of the clients hold the agent, once each: clientId.
long clientsWithAgent(const std::list<unsigned long long>& clientIds, unsigned long appType, std::vector<DbRow>& found,
                      std::string* error);

}  // namespace AccessNodeRows
