#include "platform/entity/classes/SubclientDataPaths.h"

#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/SubclientDataPathRows.h"

int Subclient::getSCdataPaths(std::list<AppToDataPathItem>& paths, void* tran) {
    paths.clear();
    unsigned long subclientId = 0;
    getSubclientId(subclientId);
    std::vector<DbRow> rows;
    std::string error;
    if (long status = SubclientDataPathRows::paths(subclientId, rows, static_cast<DBtran*>(tran), error)) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    auto word = [](const DbValue& value) { return static_cast<uint64_t>(value.asInt64()); };
    for (const DbRow& row : rows)
        paths.push_back({word(row[0]), word(row[1]), word(row[2]), word(row[3]), word(row[4]), word(row[5])});
    return 0;
}

// Adds the associations of `paths` the subclient does not hold yet (the
// same data path, kind and copy), in one savepoint.
int Subclient::updateSCdataPaths(const std::list<AppToDataPathItem>& paths, void* tran) {
    unsigned long subclientId = 0;
    getSubclientId(subclientId);
    (void)tran;  // the savepoint nests in the caller's open transaction
    DBtran own;
    std::string error;
    if (long status = own.startTran()) {
        state_.lastError = own.errorText();
        return static_cast<int>(status);
    }
    for (const AppToDataPathItem& path : paths) {
        const SubclientDataPathRows::Path row = {
            static_cast<long long>(subclientId),      static_cast<long long>(path.dataPathId),
            static_cast<long long>(path.kind),        static_cast<long long>(path.copyId),
            static_cast<long long>(path.archGroupId), static_cast<long long>(path.flags)};
        if (long status = SubclientDataPathRows::addPath(row, &own, error)) {
            own.rollbackTran();
            state_.lastError = error;
            return static_cast<int>(status);
        }
    }
    if (long status = own.commitTran()) {
        state_.lastError = own.errorText();
        return static_cast<int>(status);
    }
    return 0;
}
