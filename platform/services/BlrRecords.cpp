#include "platform/services/BlrRecords.h"

const char* const BlrDB::PairProps::USER_START_TIME = "UserStartTime";

void BlrDB::Disk::clear() {
    diskNumber = -1;
    diskFlags = 0;
}

void BlrDB::Pair::clear() {
    pairId = subclientId = destinationClientId = headClientId = tailClientId = -1;
    sourceEndpointType = destinationEndpointType = kVirtualMachineEndpoint;
    state = eventId = lagTime = pendingState = 0;
    recoveryPointStoreId = -1;
    flags = 0;
}
