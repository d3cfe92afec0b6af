#include "platform/entity/stores/BackupSetMachines.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/RecordFields.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/rows/TableRows.h"
#include "platform/entity/rows/VirtualServerRows.h"

#include <cstring>

namespace {

constexpr int kDeletedSubclient = 0x4;

}  // namespace

int readBackupSetSubclients(unsigned long appType, unsigned long backupSetId,
                            std::map<unsigned long, BackupSetSubclient>& subclients, std::string& error, void* tran) {
    subclients.clear();
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere("appTypeId = %lu AND backupSet = %lu", appType, backupSetId);
    return eachRow(rows, error, [&](const APP_Application_t& row) {
        BackupSetSubclient& subclient = subclients[static_cast<unsigned long>(row.id)];
        subclient.clientId = static_cast<unsigned long>(row.clientId);
        subclient.appTypeId = static_cast<unsigned long>(row.appTypeId);
        subclient.instanceId = static_cast<unsigned long>(row.instance);
        subclient.deleted = (row.subclientStatus & kDeletedSubclient) != 0;
    });
}

int eachBackupSetMachine(unsigned long appType, unsigned long backupSetId,
                         const std::function<void(const BackupSetMachine&)>& each, std::string& error, void* tran) {
    // The current rows as a subclient's own property read orders them (by
    // id), only the columns a machine needs; a name is cut to its field, as
    // the record keeps it, and the value read as the record reads it.
    const auto text = [](const DbResult& row, int column, size_t most) {
        const char* value = row.textAt(column);
        return value ? std::string_view(value, strnlen(value, most)) : std::string_view();
    };
    constexpr size_t kNameChars = sizeof APP_SubClientProp_t::attrName - 1;
    return static_cast<int>(VirtualServerRows::eachBackupSetMachine(
        appType, backupSetId, VirtualServerProperty::kTypeCode,
        [&](const DbResult& row) {
            BackupSetMachine machine;
            machine.subclientId = static_cast<unsigned long>(row.int64At(0));
            machine.guid = text(row, 1, kNameChars);
            record_fields::Reader(text(row, 2, std::string_view::npos)) >> machine.vmName >> machine.host;
            each(machine);
        },
        static_cast<DBtran*>(tran), error));
}
