#pragma once
// What the security procedures share: the (entity type, entity id) pairs
// that their callers pass, the rights model's path those pairs name, the
// check of a user that a procedure records, and the owner rows of clients
// and client groups.

#include "platform/db/DbValue.h"
#include "platform/security/EvOwnerCapabilities.h"
#include "platform/security/EvRights.h"

#include <string>
#include <vector>

class ProcedureCall;

// Association types of UMUserandGroupEntityAssociation.
constexpr int kClientAssociation = 2009;
constexpr int kClientGroupAssociation = 2572;

struct SecurityEntityPair {
    long long type;
    long long id;
};

// The `count` pairs of `args` from index `first` on, up to the first type 0.
std::vector<SecurityEntityPair> securityEntityPairs(const std::vector<DbValue>& args, size_t first, size_t count = 5);

// The rights model's path that the pairs name: a client and what lies below
// it in order (3 client, 4 agent, 5 instance, 6 backup set, 7 subclient), or
// one client group (28). False for anything else.
bool securityRightsPath(const std::vector<SecurityEntityPair>& pairs, EvEntityPath* path);

// A 32-bit id as callers pass it signed and as it may be stored unsigned.
std::vector<DbValue> bothIdForms(uint32_t id);

// Reads user `id`: 0 with `refusal` empty when the user exists and is
// enabled, else with the refusal's text; a database error's code (its text
// in call.error()).
int securityUserRefusal(ProcedureCall& call, long long id, std::string* refusal);

// Makes `user` an owner of the client or client group (association type and
// id), holding the owners' capabilities; replaces that user's earlier row.
int securityRecordOwner(ProcedureCall& call, int associationType, long long objectId, long long user);

// The ten values that name an entity: its pairs, then (0, 0) for the rest.
std::vector<DbValue> securityPairKey(const std::vector<SecurityEntityPair>& pairs);

// The UMRoleAssociations column of each step of a path below its Halvorn,
// with the step's id.
struct SecurityPathColumn {
    const char* column;
    uint32_t id;
};
std::vector<SecurityPathColumn> securityPathColumns(const EvEntityPath& path);
