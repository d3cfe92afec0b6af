#pragma once
// Status codes of the entity library. 0 is success; every other code has a
// text through entityStatusText.

#include <string>

enum EntityStatus : int {
    kEntityOk = 0,
    kEntityNotFound = 0x80001,      // no such value or entity
    kEntityNotAvailable = 0x80002,  // operation not available in this library
    kEntityBadValue = 0x80003,      // a stored value does not convert to the asked type
    kEntityNoStore = 0x80004,       // no database behind the object
    kEntityInUse = 0x80005,         // the name or the entity is taken, or still has members
    kEntityBadArgument = 0x80006,   // the caller's values cannot be applied as given
    kEntityVolumeInUse = 1010,      // a replication log location on a volume that a source path uses
};

std::string entityStatusText(int status);
