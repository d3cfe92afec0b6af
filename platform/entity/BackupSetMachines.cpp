/*
 * Builds a map from subclient id to its client, instance, deleted mark and machines in two passes,
 * first over the application rows of one backup set and then over the property rows of the same
 * subclients. The first pass creates the entries and the second only adds to them, so their order
 * matters. A failure ends the read with its status, and entries gathered by then stay in the map.
 */
#include "platform/entity/BackupSetMachines.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "platform/entity/TableRows.h"

namespace {

constexpr int kDeletedSubclient = 0x4;

}  // namespace

int readBackupSetMachines(unsigned long appType, unsigned long backupSetId,
                          std::map<unsigned long, SubclientMachines>& subclients, std::string& error, void* tran) {
    subclients.clear();
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere("appTypeId = %lu AND backupSet = %lu", appType, backupSetId);
    if (int status = eachRow(rows, error, [&](const APP_Application_t& row) {
            SubclientMachines& subclient = subclients[static_cast<unsigned long>(row.id)];
            subclient.clientId = static_cast<unsigned long>(row.clientId);
            subclient.appTypeId = static_cast<unsigned long>(row.appTypeId);
            subclient.instanceId = static_cast<unsigned long>(row.instance);
            // The status is a set of bits: 5 (binary 101) counts as deleted, 3 (binary 011) does
            // not. Deleted subclients are kept and marked, not skipped.
            subclient.deleted = (row.subclientStatus & kDeletedSubclient) != 0;
        }))
        return status;
    // The current rows as a subclient's own property read orders them: by id.
    APP_SubClientProp properties(static_cast<DBtran*>(tran));
    properties.setWhere(
        "componentNameId IN (SELECT id FROM APP_Application WHERE appTypeId = %lu AND backupSet = %lu) AND "
        "modified = 0 AND attrType = %d",
        appType, backupSetId, VirtualServerProperty::kTypeCode);
    properties.setOrderBy("componentNameId, id");
    return eachRow(properties, error, [&](const APP_SubClientProp_t& row) {
        auto subclient = subclients.find(static_cast<unsigned long>(row.componentNameId));
        // A property row whose subclient the first pass did not return is passed over, so no
        // half-filled entry appears.
        if (subclient == subclients.end()) return;
        subclient->second.machines.emplace_back(
            ApplProperty(row.attrName, row.attrType, row.attrVal ? row.attrVal : "", 0));
    });
}
