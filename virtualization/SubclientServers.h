#pragma once
// One subclient's hypervisor server and account, for the list of the
// servers a backup set's subclients use.

#include "msg/Common.h"
#include "msg/EVGui.h"

#include <vector>

class PropertiesList;

// Reads the server name (by instance type: 100 "Virtual Server ESX Server
// Name", 101 "Virtual Server ESX Host name") and the account properties;
// true when a server name that `servers` does not hold was written into
// `details`. The password stays in its stored form (type 5).
bool setESXInformation(unsigned long instanceType, PropertiesList properties, Common::UserPassword& credentials,
                       std::vector<EVGui::ESXSubclientServerDetails>& servers,
                       EVGui::ESXSubclientServerDetails& details);
