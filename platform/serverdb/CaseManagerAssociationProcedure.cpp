// PopulateCaseManagerAssociations: the case of a case manager becomes the
// reference-copy association of each default subclient of its agents. One
// row per subclient whose association changed: the subclient's entity, the
// association before (NULL when it had none) and after.

#include "msg/KzEntities.h"
#include "platform/serverdb/CurrentPropertyRows.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Entity = KzEntities::SubClientEntityFields;

constexpr long long kDefault = 8, kDeleted = 4, kTextProperty = 1;

// The default subclients of the client's default backup sets, with the names of their path.
constexpr const char* kDefaultSubclients =
    "SELECT a.id, a.clientId, ifnull(c.name, ''), a.appTypeId, ifnull(t.name, ''), a.instance, "
    "ifnull(i.name, ''), a.backupSet, ifnull(b.name, ''), a.subclientName, "
    "(SELECT attrVal FROM APP_SubClientProp p WHERE p.componentNameId = a.id AND "
    "p.attrName = 'ReferenceCopyAssociation' AND p.modified = 0) "
    "FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet "
    "LEFT JOIN APP_Client c ON c.id = a.clientId LEFT JOIN APP_jOVType t ON t.type = a.appTypeId "
    "LEFT JOIN APP_InstanceName i ON i.id = a.instance "
    "WHERE a.clientId = ?1 AND (a.subclientStatus & ?2) = ?2 AND (a.subclientStatus & ?3) = 0 "
    "AND (b.status & ?2) = ?2 ORDER BY a.id";

std::string entityXml(const DbRow& row) {
    KzEntities::SubClientEntity entity;
    entity.setint64(Entity::subclientId, row[0].asInt64());
    entity.setint64(Entity::clientId, row[1].asInt64());
    entity.setstring(Entity::clientName, row[2].asText());
    entity.setint64(Entity::appTypeId, row[3].asInt64());
    entity.setstring(Entity::appName, row[4].asText());
    entity.setint64(Entity::instanceId, row[5].asInt64());
    entity.setstring(Entity::instanceName, row[6].asText());
    entity.setint64(Entity::backupSetId, row[7].asInt64());
    entity.setstring(Entity::backupsetName, row[8].asText());
    entity.setstring(Entity::subclientName, row[9].asText());
    std::string xml;
    entity.serialize(xml, false);
    return xml;
}

int populateAssociations(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 3) {
        *error = "PopulateCaseManagerAssociations takes 3 inputs";
        return -1;
    }
    const DbValue clientId(call.args()[0].asInt64());
    const std::string association = call.args()[1].asText();
    std::vector<DbRow> changed;
    const int status = call.allOrNothing([&]() -> int {
        std::vector<DbRow> subclients;
        if (int rc = call.query(kDefaultSubclients, {clientId, DbValue(kDefault), DbValue(kDeleted)}, &subclients))
            return rc;
        for (const DbRow& subclient : subclients) {
            const DbValue& before = subclient[10];
            if (!before.isNull() && before.asText() == association) continue;
            if (int rc = setCurrentProperty(call, "APP_SubClientProp", subclient[0], "ReferenceCopyAssociation",
                                            DbValue(kTextProperty), DbValue(association)))
                return rc;
            changed.push_back({DbValue(entityXml(subclient)), before, DbValue(association)});
        }
        return 0;
    });
    if (status != 0) {
        *error = call.error();
        return status;
    }
    call.result = std::move(changed);
    return 0;
}

ServerProcedureRegistration associations("PopulateCaseManagerAssociations", populateAssociations);

}  // namespace
