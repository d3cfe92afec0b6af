#pragma once
// What the rights model reads about a caller: the user row, whether one of
// the user's groups holds all capabilities, the role grants and the entity
// grants. Each part is read when first asked for. The facts of of() are kept
// on the thread for as long as the connection's read stamp stays the same,
// so a request that checks entities one by one reads them once; a write of
// the thread's to a table they are read from, another connection's commit, a
// rollback or a schema change reads them afresh (its writes to other tables
// do not). An
// object of its own holds its facts for its whole life: a list asks it for
// every row, and a read that fails fails the list. A part that fails to read
// is not kept.

#include "platform/db/DbConnection.h"
#include "platform/security/EvRights.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class DBtran;

class EvCallerFacts {
public:
    struct User {
        bool known = false;
        bool enabled = false;
        std::string name;  // the login, else the name
    };
    struct RoleGrant {
        EvEntityPath covered;
        uint64_t capabilities;
        std::string permissions;
    };
    // The entity associations of one association type and entity id.
    struct EntityGrant {
        uint64_t capabilities = 0;
        bool any = false;
    };

    // The facts of `userId` as read on `tran` (null: the thread's
    // connection); null with `error` set when the connection fails.
    static EvCallerFacts* of(DBtran* tran, uint32_t userId, std::string* error);
    // Facts of `user` read on `tran` when first asked for and held by this
    // object; a number outside 32 bits names no user.
    EvCallerFacts(DBtran* tran, long long user);
    EvCallerFacts() = default;

    // Each answers 0, or the error code of the read with its text in `error`.
    long user(const User** user, std::string* error);
    long inAllCapabilityGroup(bool* member, std::string* error);
    long roleGrants(const std::vector<RoleGrant>** grants, std::string* error);
    // `type` 2009 (client) or 2572 (client group); a 32-bit id may have been
    // stored signed or unsigned.
    long entityGrant(int type, uint32_t id, EntityGrant* grant, std::string* error);
    // Whether the user holds any client association (the way down to it).
    long anyClientGrant(bool* any, std::string* error);
    // The clients the user's entity associations name.
    long clientGrants(std::vector<uint32_t>* clients, std::string* error);
    uint32_t userId() const { return m_userId; }
    // Reads every part the user's rights are decided on now, so that a list
    // fails before its first row.
    long readAll(std::string* error);

private:
    long readEntityGrants(std::string* error);

    DBtran* m_tran = nullptr;
    uint32_t m_userId = 0;
    bool m_noUser = false;  // the id named no user: nothing is read
    DbReadStamp m_stamp;
    bool m_haveUser = false, m_haveGroups = false, m_haveRoles = false, m_haveGrants = false;
    User m_user;
    bool m_allCapabilityGroup = false;
    std::vector<RoleGrant> m_roles;
    // By association type, then by the id as 32 bits.
    std::unordered_map<int, std::unordered_map<uint32_t, EntityGrant>> m_grants;
    bool m_anyClientGrant = false;
};
