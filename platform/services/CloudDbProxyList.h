#pragma once
// The proxy clients that can serve cloud databases: the clients with the
// virtual-server (106) or cloud-apps (134) agent at release 16 or above.

#include "msg/KzEntities.h"

#include <string>
#include <vector>

// The proxies (id and name, by name) into `proxies`: 0, or the database's
// code with its text in `error`.
long readCloudDbProxies(std::vector<KzEntities::ClientEntity>& proxies, std::string& error);
