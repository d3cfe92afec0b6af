#include "platform/entity/Adapters.h"

#include "platform/entity/EntityClasses.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/EntityStore.h"

int SubclientHelper::getDeletedTime(unsigned long subclientId, long& deletedTime, void* tran) {
    Subclient subclient(subclientId);
    int error = subclient.initProperties(tran);
    if (error != kEntityOk) return fail(error, subclient.getErrorString(error));
    const ApplProperty* stored = subclient.findInPropCache(kSubclientDeletedTime);
    if (!stored) return fail(kEntityNotFound, "the subclient " + std::to_string(subclientId) + " has no deletion time");
    long long value = 0;
    if (!EntityAccess::parse(stored->getStringValue(), value))
        return fail(kEntityBadValue,
                    "the deletion time of subclient " + std::to_string(subclientId) + " is not a number");
    deletedTime = static_cast<long>(value);
    return kEntityOk;
}
