#pragma once
// The members of client groups (APP_ClientGroupAssoc rows). Each change runs
// on the caller's transaction (or one of its own) and is whole or nothing:
// every group and client it names must exist. A client is a member of a
// group once, however often it is listed. The mode argument is the
// caller's: every mode adds and removes the same way.

#include "platform/entity/classes/AdaptersBase.h"

#include <list>

class ClientGroupAssoc : public AdaptersBase {
public:
    ClientGroupAssoc() = default;
    ~ClientGroupAssoc() override;

    int setClientList(unsigned long groupId, std::list<unsigned long> clients, int mode, void* tran);
    int removeClient(unsigned long groupId, std::list<unsigned long> clients, int mode, void* tran);
    int setClientGroupList(unsigned long clientId, std::list<unsigned long> groups, int mode, void* tran);
    int removeClientGroup(unsigned long clientId, std::list<unsigned long> groups, int mode, void* tran);

    // One membership: a client of a group.
    struct Pair {
        unsigned long groupId, clientId;
    };

private:
    int change(const std::list<Pair>& pairs, bool add, void* tran);
};
