// Native bodies on the alert catalogue. NTValidateEntityList judges an alert
// rule's entity list (a serialised KZGui::HalvornTreeNode whose list 12/12
// holds KzEntities::GenericEntity records) for the requesting user through
// the rights model; getAlertTypeCompatClient lists the clients an alert type
// watches, the entity node types of its NTalertNodeTypeMap rows being the
// entity kinds of the rights model.

#include "platform/msg/FkMessageBase.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The server's code when an input is no XML document of the expected kind.
constexpr int kXmlParseError = 9400;

// KZGui::HalvornTreeNode and its entity list.
constexpr int kTreeNodeSet = 1, kTreeNodeClass = 5;
constexpr int kEntityListField = 12;

// A field of KzEntities::GenericEntity: position and number.
struct EntityField {
    int pos, num;
};
constexpr EntityField kEntityType{0, 0}, kHalvornId{1, 1}, kSubclientId{5, 11}, kBackupsetId{8, 20},
    kInstanceId{11, 29}, kAppTypeId{14, 38}, kClientId{17, 47}, kClientGroupId{25, 73};

int64_t fieldOf(const FkMessageBase& entity, EntityField field) { return entity.getint64(field.pos, field.num); }

// How many ids below the Halvorn an entity of `kind` names; -1 for a kind
// outside the entity tree.
int idsBelowHalvorn(int64_t kind) {
    switch (kind) {
    case EvEntityPath::Halvorn: return 0;
    case EvEntityPath::Client: return 1;
    case EvEntityPath::Agent: return 2;
    case EvEntityPath::Instance: return 3;
    case EvEntityPath::BackupSet: return 4;
    case EvEntityPath::Subclient: return 5;
    default: return -1;
    }
}

// What an entity of the list names.
enum class EntityNode { InTree, OutsideTree, Malformed };

// The path an entity names, from its Halvorn down to its kind's level:
// Malformed when an id its kind needs is missing or no 32-bit id,
// OutsideTree for a kind that is neither a node of the entity tree nor a
// client group.
EntityNode entityPath(const FkMessageBase& entity, EvEntityPath* path) {
    const EntityField below[] = {kClientId, kAppTypeId, kInstanceId, kBackupsetId, kSubclientId};
    const int64_t kind = fieldOf(entity, kEntityType);
    uint32_t halvorn = EvEntityPath::kLocalHalvornId;
    if (entity.isSet(kHalvornId.pos) && !evEntityId(fieldOf(entity, kHalvornId), &halvorn))
        return EntityNode::Malformed;
    if (kind == EvEntityPath::ClientGroup) {
        uint32_t group = 0;
        if (!evEntityId(fieldOf(entity, kClientGroupId), &group) || group == 0) return EntityNode::Malformed;
        *path = EvEntityPath::ofClientGroup(halvorn, group);
        return EntityNode::InTree;
    }
    const int levels = idsBelowHalvorn(kind);
    if (levels < 0) return EntityNode::OutsideTree;
    uint32_t ids[5] = {};
    for (int level = 0; level < levels; ++level)
        if (!evEntityId(fieldOf(entity, below[level]), &ids[level]) || ids[level] == 0) return EntityNode::Malformed;
    *path = EvEntityPath::of(halvorn, ids[0], ids[1], ids[2], ids[3], ids[4]);
    return EntityNode::InTree;
}

// Whether the user may see an entity: a node of the tree when it is in the
// user's view; any other kind, as the rights model has it, only for
// administrators.
bool entityVisible(uint32_t userId, const FkMessageBase& entity) {
    EvEntityPath path;
    switch (entityPath(entity, &path)) {
    case EntityNode::InTree: return evCapabilitiesOf(nullptr, userId, path).visible;
    case EntityNode::OutsideTree: return evIsAdministrator(nullptr, userId);
    case EntityNode::Malformed: return false;
    }
    return false;
}

// Reads every part of the caller's facts that a view check uses, so that a
// failed read answers an error here instead of an entity out of view.
int readCallerFacts(uint32_t userId, std::string* error) {
    std::string reason;
    auto failed = [&](const char* step) {
        *error = "NTValidateEntityList: the rights of user [" + std::to_string(userId) + "] could not be read (" +
                 step + "): " + reason;
        return -1;
    };
    EvCallerFacts* facts = EvCallerFacts::of(nullptr, userId, &reason);
    if (!facts) return failed("connection");
    const EvCallerFacts::User* user = nullptr;
    if (facts->user(&user, &reason) != 0) return failed("user");
    bool flag = false;
    if (facts->inAllCapabilityGroup(&flag, &reason) != 0) return failed("groups");
    const std::vector<EvCallerFacts::RoleGrant>* roles = nullptr;
    if (facts->roleGrants(&roles, &reason) != 0) return failed("role associations");
    if (facts->anyClientGrant(&flag, &reason) != 0) return failed("entity associations");
    return 0;
}

// ?1 the user, ?2 the entity list: one row, retVal 1 when the user may see
// every entity, else 0. A text that is no tree node, or rights that cannot
// be read, fail the call.
int validateEntityList(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 2) return *error = "NTValidateEntityList takes a user and an entity list", -1;
    FkMessageBase tree(kTreeNodeSet, kTreeNodeClass);
    if (tree.unserialize(args[1].asText()) != 0) {
        *error = "XML parsing: the entity list of NTValidateEntityList is no KZGui_HalvornTreeNode document";
        return kXmlParseError;
    }
    uint32_t userId = 0;
    bool valid = evEntityId(args[0].asInt64(), &userId);
    if (valid) {
        if (int rc = readCallerFacts(userId, error)) return rc;
        const std::vector<FkMessageBase>* entities =
            tree.getlistobject(kEntityListField, kEntityListField, 0, 0, false);
        for (size_t i = 0; valid && entities && i < entities->size(); ++i)
            valid = entityVisible(userId, (*entities)[i]);
    }
    call.result.push_back({DbValue(valid ? 1 : 0)});
    return 0;
}

ServerProcedureRegistration validateEntityListBody("NTValidateEntityList", validateEntityList);

// ?1 the user when hiding is on for the user (0 when not), ?2 the alert type:
// every client when the type watches clients or nodes below them, by name,
// each with application type 0 and its deleted flag; with a user, only the
// clients in the user's view.
int alertTypeClients(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 2) return *error = "getAlertTypeCompatClient takes a user and an alert type", -1;
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT c.id, c.name, 0, EXISTS (SELECT 1 FROM APP_ClientProp p WHERE p.componentNameId = c.id "
        "AND p.attrName = 'Deleted' AND p.modified = 0 AND p.attrVal = '1') FROM APP_Client c "
        "WHERE c.id > 0 AND EXISTS (SELECT 1 FROM NTalertNodeTypeMap m WHERE m.NTalertTypeID = ?1 "
        "AND m.nodeType BETWEEN ?2 AND ?3) ORDER BY c.name COLLATE NOCASE, c.id",
        {args[1], DbValue(static_cast<long long>(EvEntityPath::Client)),
         DbValue(static_cast<long long>(EvEntityPath::Subclient))},
        &rows);
    if (status != 0) return *error = call.error(), status;
    const long long user = args[0].asInt64();
    EvCallerFacts facts(nullptr, user);
    if (user)
        if (long failed = facts.readAll(error)) return static_cast<int>(failed);
    for (DbRow& row : rows) {
        bool seen = !user;
        if (user)
            if (long failed = evSeesClient(facts, row[0].asInt64(), &seen, error)) return static_cast<int>(failed);
        if (seen) call.result.push_back(std::move(row));
    }
    return 0;
}

ServerProcedureRegistration alertTypeClientsBody("getAlertTypeCompatClient", alertTypeClients);

}  // namespace
