#include "platform/entity/classes/EntityClasses.h"

#include "Db/Tbl/APP_BackupSetName.h"
#include "platform/base/KZDate.h"
#include "platform/db/DBsupport.h"
#include "platform/db/PropertyNames.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/BackupSetRows.h"
#include "platform/entity/rows/SubclientPolicyRows.h"

#include <list>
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

// The getters answer as of `time` from the property history (0: the current ones).
int BackupSet::setRefTime(KZDate& time, void*) {
    return EntityAccess::setReferenceTime(*this, state_, time.toUnixTime());
}

int DB2DatabaseBackupSet::getStoragePaths(std::list<std::string>& paths, void* tran) {
    return EntityAccess::readLines(*this, state_, "DB2 Storage Paths", paths, EntityAccess::Loader(*this, tran));
}

namespace {

// The backup set's own row; a missing one is kEntityNotFound, a failed read
// its status, each with its reason in `state`.
int readNameRow(EntityState& state, APP_BackupSetName& row) {
    row.setWhere("id = %lu", state.id);
    int status = getOneRow(&row, false, -1, 0);
    if (status == 100) {
        state.lastError = "the backup set " + std::to_string(state.id) + " does not exist";
        return kEntityNotFound;
    }
    if (status != 0) {
        state.lastError = row.getErrorStr(status);
        return status;
    }
    return kEntityOk;
}

}  // namespace

int BackupSet::getmodifiedTime(long& time, void* tran) {
    APP_BackupSetName row(static_cast<DBtran*>(tran));
    if (int status = readNameRow(state_, row); status != kEntityOk) return status;
    time = static_cast<long>(row.getDataPtr()->modified);
    return kEntityOk;
}

int BackupSet::getBackupSetStatusFlags(long& flags, void* tran) {
    APP_BackupSetName row(static_cast<DBtran*>(tran));
    if (int status = readNameRow(state_, row); status != kEntityOk) return status;
    flags = static_cast<long>(row.getDataPtr()->status);
    return kEntityOk;
}

// The mark tells the console's other requests that the backup set's
// subclients are being edited; written at once. It is no change of the
// backup set: the time of its last change, which a console's edit must
// name, stays.
int BackupSet::setSubclientDirty(bool dirty, void* tran) {
    const PropertiesList mark = EntityAccess::single("Subclients Dirty", dirty);
    const int status =
        EntityStore::writeProperties(EntityKind::BackupSet, state_, mark, tran, EntityStore::ChangeTime::Stays);
    if (status == kEntityOk)
        for (const ApplProperty* property : mark) {
            updatePropCache(*property);
            state_.staged.erase(property->getName());
        }
    return status;
}

int BackupSet::getSubclientPolicyId(int& value, void* tran) {
    return EntityAccess::readOr(*this, state_, kSubclientPolicyProperty, value, 0, EntityAccess::Loader(*this, tran));
}

int BackupSet::setSubclientPolicyId(int value, void* tran) {
    return setProperties(EntityAccess::single(kSubclientPolicyProperty, value), tran);
}

// Each backup set that follows this subclient policy loses the subclients
// whose namesake in the policy was deleted and has no live namesake there,
// and the backup sets whose subclients follow the policy show a new modified
// time, so that consoles read them again.
int BackupSet::UpdateAssocBackupset(void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    long status = SubclientPolicyRows::orphanedFollowerSubclients(static_cast<DBtran*>(tran), state_.id,
                                                                  kSubclientPolicyProperty, rows, error);
    if (status) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    for (const DbRow& row : rows) {
        Subclient follower(static_cast<unsigned long>(row[0].asInt64()));
        int rc = follower.lookup(tran);
        if (rc == 0) rc = follower.setDeleted(tran);
        if (rc == 0) rc = follower.update(tran);
        if (rc) {
            state_.lastError = follower.getErrorString(rc);
            return rc;
        }
    }
    if (long rc = SubclientPolicyRows::touchFollowingBackupSets(static_cast<DBtran*>(tran), state_.id, error)) {
        state_.lastError = error;
        return static_cast<int>(rc);
    }
    return 0;
}

int BackupSet::getGUIDStr(std::string& guid, void* tran) {
    std::vector<DbRow> rows;
    if (long status = BackupSetRows::guid(state_.id, rows, static_cast<DBtran*>(tran), state_.lastError))
        return static_cast<int>(status);
    if (rows.empty()) {
        state_.lastError = "no backup set " + std::to_string(state_.id);
        return kEntityNotFound;
    }
    guid = rows.front()[0].asText();
    return 0;
}
