#pragma once
// The firewall push after client groups changed: the clients each group's
// configuration reaches (AppGetFWPushClientList) get it pushed, one after the
// other, in the caller's transaction.

#include <list>

class DBtran;

// The push's argument block: the groups still to process (from the front)
// and the caller's transaction (borrowed).
struct ClientGroupChangeData {
    ClientGroupChangeData() : groupIds(new std::list<unsigned long>) {}
    ~ClientGroupChangeData() { delete groupIds; }
    ClientGroupChangeData(const ClientGroupChangeData&) = delete;
    ClientGroupChangeData& operator=(const ClientGroupChangeData&) = delete;

    std::list<unsigned long>* groupIds;
    DBtran* tran = nullptr;
};

// 1 when `groupIds` is empty, else 0 after the push of a copy of it; the
// failures of single clients are logged only.
extern "C" int pushFireWallForCGChangeWrapper(std::list<unsigned long>* groupIds, DBtran* tran);
