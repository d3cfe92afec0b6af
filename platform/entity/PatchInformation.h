#pragma once
// Patch information of the software installer: the virtual clients mapped to
// a physical one, and a client's patch rows per agent.

#include <list>

class DBtran;

class KzAPP_VMToPMMap {
public:
    // The virtual clients mapped to physical client `clientId`; 0 or the database's code.
    static int GetAllVMsMappedToAPM(unsigned long clientId, std::list<unsigned long>& virtualClients,
                                    DBtran* tran = nullptr);
};

class KZSimDb {
public:
    static int DeletePatchInfoTbl(unsigned long clientId, unsigned long appType, DBtran* tran = nullptr);
};
