#pragma once
// Patch information of the software installer: the virtual clients mapped to
// a physical one and a client's update-agent row (its patch rows per agent
// are KZSimDb's).

#include "platform/entity/SoftwareInstallation.h"

#include <list>
#include <string>

class DBtran;

class KzAPP_VMToPMMap {
public:
    // The virtual clients mapped to physical client `clientId`; 0 or the database's code.
    static int GetAllVMsMappedToAPM(unsigned long clientId, std::list<unsigned long>& virtualClients,
                                    DBtran* tran = nullptr);
    // The mappings in which the client is the virtual one (`asVirtual`) or
    // the physical one; 0 or the database's code.
    static int RemoveAllMappingsForGivenClientID(unsigned long clientId, bool asVirtual, DBtran* tran = nullptr);
};

// The update-agent row of a client that goes; `text` receives its software
// cache folder. 0 or the database's code.
int cleanupUAInfo(unsigned long clientId, DBtran* tran, std::string& text);
