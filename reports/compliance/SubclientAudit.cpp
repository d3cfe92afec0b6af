/*
 * Records the change of a subclient's document: the path is collected from the entity into an
 * audit object, which then goes with the old and the new text to the difference audit.
 */
#include "reports/compliance/SubclientAudit.h"

#include "msg/KzEntities.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "reports/compliance/ReportsComplianceHandlers.h"

void auditSubclientChange(int operation, const KzEntities::SubClientEntity& subclient, unsigned long userId,
                          const std::string& before, const std::string& after, DBtran* tran) {
    namespace Entity = KzEntities::SubClientEntityFields;
    const auto name = [&](const FkField& field) { return subclient.getstring(field); };
    const auto id = [&](const FkField& field) { return static_cast<unsigned long long>(subclient.getint64(field)); };
    // Held in locals because the call below takes raw pointers, which must stay valid until it
    // returns.
    const std::string client = name(Entity::clientName), agent = name(Entity::appName),
                      instance = name(Entity::instanceName), backupSet = name(Entity::backupsetName),
                      subclientName = name(Entity::subclientName);
    EvGuiAudit audit(tran);
    // A temporary handler is enough, as the method uses no state of it. The call must come before
    // the next one, which takes the audit object with the path already in it.
    ReportsComplianceHandlers().AddSubclientEntityInfoToAudit(
        tran, audit, id(Entity::clientId), client.c_str(), id(Entity::appTypeId), agent.c_str(), id(Entity::instanceId),
        instance.c_str(), id(Entity::backupSetId), backupSet.c_str(), id(Entity::subclientId), subclientName.c_str());
    KzXmlDiffManagedAudit(operation, userId, before.c_str(), after.c_str(), &audit, 1, 0);
}
