#include "platform/entity/classes/Adapters.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/JobRows.h"

int SubclientHelper::getDeletedTime(unsigned long subclientId, long& deletedTime, void* tran) {
    Subclient subclient(subclientId);
    ApplProperty stored(kSubclientDeletedTime, ApplProperty::kNumber, std::string(), 0);
    bool present = false;
    int error = subclient.readProperty(stored, present, tran);
    if (error != kEntityOk) return fail(error, subclient.getErrorString(error));
    if (!present)
        return fail(kEntityNotFound, "the subclient " + std::to_string(subclientId) + " has no deletion time");
    long long value = 0;
    if (!EntityAccess::parse(stored.getStringValue(), value))
        return fail(kEntityBadValue,
                    "the deletion time of subclient " + std::to_string(subclientId) + " is not a number");
    deletedTime = static_cast<long>(value);
    return kEntityOk;
}

// The ended jobs of a replication pair leave the job history; a job that
// still runs keeps its rows.
int SubclientHelper::CleanCDRJobByPairId(unsigned long pairId, unsigned long, std::string& error, void* tran) {
    if (long status = JobRows::removeEndedPairJobStatistics(pairId, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(status), error);
    return kEntityOk;
}
