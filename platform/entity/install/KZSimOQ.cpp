/*
 * Marks one subclient deleted through its entity object, using only the subclient id and the
 * transaction.
 */
#include "platform/entity/install/KZSimOQ.h"

#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

int KZSimOQ::markDeleteSubclient(unsigned long, unsigned long, unsigned long, unsigned long, unsigned long,
                                 unsigned long subclientId, bool, bool, DBtran* tran) {
    Subclient subclient(subclientId);
    int status = subclient.lookup(tran);
    // Each step runs only while the status is 0, so a failed lookup writes nothing and the first
    // failing code is the one logged.
    if (status == 0) status = subclient.setDeleted(tran);
    if (status == 0) status = subclient.update(tran);
    if (status == 0) return 1;
    EvDebug::Error("KZSimOQ::markDeleteSubclient", "Subclient [%lu] not marked deleted: %s", subclientId,
                   subclient.getErrorString(status).c_str());
    return 0;
}
