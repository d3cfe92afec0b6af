#include "platform/entity/EntityClasses.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityAccess.h"

#include <string>
#include <vector>

BackupSet::BackupSet(unsigned long backupSetId) { state_.id = backupSetId; }

void BackupSet::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                      unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int BackupSet::initAll(void*) { return 0; }

BackupSet& BackupSet::operator=(const BackupSet& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}

int BackupSet::getmodifiedTime(long& time, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT modified FROM APP_BackupSetName WHERE id = ?1",
                          {state_.id}, &rows, &error)) {
        state_.lastError = error;
        return static_cast<int>(rc);
    }
    if (rows.empty()) {
        state_.lastError = "the backup set " + std::to_string(state_.id) + " does not exist";
        return kEntityNotFound;
    }
    time = static_cast<long>(rows[0][0].asInt64());
    return kEntityOk;
}

// The mark tells the console's other requests that the backup set's
// subclients are being edited; written at once.
int BackupSet::setSubclientDirty(bool dirty, void* tran) {
    return setProperties(EntityAccess::single("Subclients Dirty", dirty), tran);
}
