#include "platform/entity/EntityStatus.h"

std::string entityStatusText(int status) {
    switch (status) {
    case kEntityOk: return "success";
    case kEntityNotFound: return "the value or entity was not found";
    case kEntityNotAvailable: return "the operation is not available in this entity library";
    case kEntityBadValue: return "the stored value does not have the expected type";
    case kEntityNoStore: return "the entity has no database to read or write";
    case kEntityInUse: return "the name or entity is in use";
    case kEntityBadArgument: return "the values given cannot be applied";
    case kEntityVolumeInUse: return "the volume is already used by a replication source path";
    default: return "entity error " + std::to_string(status);
    }
}
