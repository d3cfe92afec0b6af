#include "platform/entity/stores/BackupSetMachines.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/rows/TableRows.h"
#include "platform/entity/rows/VirtualServerRows.h"

#include <cstring>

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
            subclient.deleted = (row.subclientStatus & kDeletedSubclient) != 0;
        }))
        return status;
    // The current rows as a subclient's own property read orders them (by
    // id), only the columns a machine needs; a name is cut to its field, as
    // the record keeps it.
    const auto text = [](const DbResult& row, int column, size_t most) {
        const char* value = row.textAt(column);
        return value ? std::string(value, strnlen(value, most)) : std::string();
    };
    constexpr size_t kNameChars = sizeof APP_SubClientProp_t::attrName - 1;
    return static_cast<int>(VirtualServerRows::eachBackupSetMachine(
        appType, backupSetId, VirtualServerProperty::kTypeCode,
        [&](const DbResult& row) {
            auto subclient = subclients.find(static_cast<unsigned long>(row.int64At(0)));
            if (subclient == subclients.end()) return;
            subclient->second.machines.emplace_back(ApplProperty(
                text(row, 1, kNameChars), VirtualServerProperty::kTypeCode, text(row, 2, std::string::npos), 0));
        },
        static_cast<DBtran*>(tran), error));
}
