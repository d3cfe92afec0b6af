#pragma once
// Patch information of the software installer: the virtual clients mapped to
// a physical one and a client's update-agent row (its patch rows per agent
// are KZSimDb's).

#include "platform/entity/install/SoftwareInstallation.h"

#include <list>
#include <string>
#include <vector>

class DBtran;

class KzAPP_VMToPMMap {
public:
    KzAPP_VMToPMMap() = default;
    explicit KzAPP_VMToPMMap(DBtran* tran) : m_tran(tran) {}

    // The virtual clients mapped to physical client `clientId`; 0 or the database's code.
    static int GetAllVMsMappedToAPM(unsigned long clientId, std::list<unsigned long>& virtualClients,
                                    DBtran* tran = nullptr);
    // The physical clients (cluster nodes) behind virtual client `clientId`,
    // in id order; 0 or the database's code.
    int GetAllPMsMappedToAVM(const int& clientId, std::vector<int>& physicalClients);
    // The mappings in which the client is the virtual one (`asVirtual`) or
    // the physical one; 0 or the database's code.
    static int RemoveAllMappingsForGivenClientID(unsigned long clientId, bool asVirtual, DBtran* tran = nullptr);
    // Maps virtual client `virtualClientId` to physical client
    // `physicalClientId`, on the object's transaction; a mapping already
    // there stays one. 0 or the database's code.
    int AddEntryInVMPMMap(unsigned long virtualClientId, unsigned long physicalClientId);

private:
    DBtran* m_tran = nullptr;
};

// The update-agent row of a client that goes; `text` receives its software
// cache folder. 0 or the database's code.
int cleanupUAInfo(unsigned long clientId, DBtran* tran, std::string& text);
