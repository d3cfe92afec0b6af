/*
 * Implements a backup set as an entity whose id in `state_` selects its rows. The dirty mark is
 * stored through setProperties(), while the modified time is read and written straight in
 * APP_BackupSetName. Those two direct accesses leave the text of a failure in `state_.lastError`
 * and return its code.
 */
#include "platform/entity/EntityClasses.h"

#include "Db/Tbl/APP_BackupSetName.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityAccess.h"

#include <string>
#include <vector>

// Takes the id without checking that such a backup set exists; getmodifiedTime() reports an
// unknown one as kEntityNotFound.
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
    APP_BackupSetName row(static_cast<DBtran*>(tran));
    row.setWhere("id = %lu", state_.id);
    int status = getOneRow(&row, false, -1, 0);
    // 100 is the status for no matching row, turned here into the entity's own code. `time` keeps
    // its value on both failure paths.
    if (status == 100) {
        state_.lastError = "the backup set " + std::to_string(state_.id) + " does not exist";
        return kEntityNotFound;
    }
    if (status != 0) {
        state_.lastError = row.getErrorStr(status);
        return status;
    }
    time = static_cast<long>(row.getDataPtr()->modified);
    return kEntityOk;
}

// The mark tells the console's other requests that the backup set's
// subclients are being edited; written at once.
int BackupSet::setSubclientDirty(bool dirty, void* tran) {
    return setProperties(EntityAccess::single("Subclients Dirty", dirty), tran);
}

int BackupSet::UpdateAssocBackupset(void* tran) {
    // The backup sets whose subclients follow this subclient policy show a
    // new modified time, so that consoles read them again.
    std::string error;
    // `state_.id` is used as the id of a subclient policy here. The inner query picks the
    // subclients whose current property row (modified = 0) names it; attrVal is compared as text,
    // so policy 12 matches '12'.
    if (long rc =
            dbExecute(static_cast<DBtran*>(tran),
                      "UPDATE APP_BackupSetName SET modified = CAST(strftime('%s', 'now') AS INTEGER) WHERE id IN "
                      "(SELECT A.backupSet FROM APP_SubClientProp P JOIN APP_Application A ON A.id = "
                      "P.componentNameId WHERE P.attrName = 'SubclientPolicyId' AND P.modified = 0 AND "
                      "P.attrVal = CAST(?1 AS TEXT))",
                      {static_cast<long long>(state_.id)}, &error)) {
        state_.lastError = error;
        return static_cast<int>(rc);
    }
    return kEntityOk;
}
