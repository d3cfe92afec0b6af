#include "platform/services/BlrRecords.h"

namespace BlrDB {

const char* const PairProps::USER_START_TIME = "UserStartTime";

void Disk::clear() {
    diskNumber = -1;
    diskFlags = 0;
}

void Pair::clear() {
    pairId = subclientId = destinationClientId = headClientId = tailClientId = -1;
    requestValue1 = requestValue2 = 0;
    state1 = state2 = state3 = state5 = 0;
    recoveryPointStoreId = -1;
    flags = 0;
}

}  // namespace BlrDB
