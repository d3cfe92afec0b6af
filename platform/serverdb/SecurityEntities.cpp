/*
 * Turns flat type and id arguments into pairs, which then feed either a rights path or a
 * fixed-width key; a rights path can in turn be broken into column names with ids. Separate
 * helpers check a user and write an owner row through the caller's ProcedureCall, passing back its
 * non-zero codes unchanged. Nothing is kept between calls.
 */
#include "platform/serverdb/SecurityEntities.h"

#include "platform/serverdb/ServerProcedures.h"

std::vector<SecurityEntityPair> securityEntityPairs(const std::vector<DbValue>& args, size_t first, size_t count) {
    std::vector<SecurityEntityPair> pairs;
    for (size_t i = 0; i < count; ++i) {
        const long long type = args.at(first + 2 * i).asInt64();
        // A zero type ends the list even when later slots are filled: (3, 12), (0, 0), (4, 33)
        // yields only (3, 12).
        if (type == 0) break;
        pairs.push_back({type, args.at(first + 2 * i + 1).asInt64()});
    }
    return pairs;
}

bool securityRightsPath(const std::vector<SecurityEntityPair>& pairs, EvEntityPath* path) {
    uint32_t ids[5] = {};
    if (pairs.empty()) return false;
    if (pairs.size() == 1 && pairs[0].type == EvEntityPath::ClientGroup) {
        if (!evEntityId(pairs[0].id, &ids[0])) return false;
        *path = EvEntityPath::ofClientGroup(0, ids[0]);
        return true;
    }
    // Each position demands its own type, so levels cannot be skipped or reordered: (3, 12), (4,
    // 33) passes, while (3, 12), (5, 1) fails because position 1 needs 4. Levels not given keep id
    // 0, which is why a given id of 0 is refused.
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].type != EvEntityPath::Client + static_cast<long long>(i)) return false;
        if (!evEntityId(pairs[i].id, &ids[i]) || ids[i] == 0) return false;
    }
    *path = EvEntityPath::of(0, ids[0], ids[1], ids[2], ids[3], ids[4]);
    return true;
}

std::vector<DbValue> bothIdForms(uint32_t id) {
    // The signed form comes first: 4294967295 gives -1 and 4294967295. Below 2147483648 both
    // values are equal.
    return {DbValue(static_cast<long long>(static_cast<int32_t>(id))), DbValue(static_cast<long long>(id))};
}

int securityUserRefusal(ProcedureCall& call, long long id, std::string* refusal) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT enabled FROM UMUsers WHERE id = ?1", {id}, &rows)) return rc;
    // Cleared only after the query succeeds, so on a database error the caller's text stays as it
    // was; check the return code before reading it.
    refusal->clear();
    if (rows.empty())
        *refusal = "User [" + std::to_string(id) + "] is not known";
    else if (rows[0][0].asInt64() == 0)
        *refusal = "User [" + std::to_string(id) + "] is disabled";
    return 0;
}

int securityRecordOwner(ProcedureCall& call, int associationType, long long objectId, long long user) {
    // The delete must come first, since its condition would also match the new row.
    if (int rc = call.execute("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND objectId = ?2 "
                              "AND ownerUserId = ?3",
                              {associationType, objectId, user}))
        return rc;
    return call.execute(std::string("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, "
                                    "capabilities, entityType, objectId, ownerUserId) VALUES (0, 0, 0, ") +
                            kOwnerCapabilityBits + ", ?1, ?2, ?3)",
                        {associationType, objectId, user});
}

std::vector<DbValue> securityPairKey(const std::vector<SecurityEntityPair>& pairs) {
    std::vector<DbValue> key(10, DbValue(0));
    // Unused slots stay 0, so the key has ten values whatever the number of pairs: one pair (3,
    // 12) gives 3, 12 and eight zeros. Pairs after the fifth are dropped.
    for (size_t i = 0; i < pairs.size() && i < 5; ++i) {
        key[2 * i] = pairs[i].type;
        key[2 * i + 1] = pairs[i].id;
    }
    return key;
}

std::vector<SecurityPathColumn> securityPathColumns(const EvEntityPath& path) {
    std::vector<SecurityPathColumn> columns;
    for (const EvEntityPath::Step& step : path.steps()) {
        switch (step.kind) {
        // Columns keep the order of the path's steps; a step without a column adds nothing, so the
        // result can be shorter than the path.
        case EvEntityPath::Halvorn: continue;
        case EvEntityPath::Client: columns.push_back({"clientId", step.id}); break;
        case EvEntityPath::Agent: columns.push_back({"appTypeId", step.id}); break;
        case EvEntityPath::Instance: columns.push_back({"instanceId", step.id}); break;
        case EvEntityPath::BackupSet: columns.push_back({"backupsetId", step.id}); break;
        case EvEntityPath::Subclient: columns.push_back({"subclientId", step.id}); break;
        case EvEntityPath::ClientGroup: columns.push_back({"clientGroupId", step.id}); break;
        case EvEntityPath::SchedulePolicy: break;  // the creator and association rows name none
        case EvEntityPath::StorageArray: break;    // named by its entity type and id, not a column
        case EvEntityPath::Library:
        case EvEntityPath::MediaAgent:
        case EvEntityPath::StoragePolicy:
        case EvEntityPath::StoragePolicyCopy:
        case EvEntityPath::DeduplicationStore: break;  // storage: no client-path column
        }
    }
    return columns;
}
