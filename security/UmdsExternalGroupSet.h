#pragma once
// What sets the external-group operation of one console set apart from the
// other's: its message class and the steps it takes or leaves out.

#include "security/UmdsProviderConnection.h"

struct UmdsExternalGroupSet {
    const char* tag;
    int messageSet, messageClass;  // the request's class; its group record's fields sit as the older set's
    ProviderConnectionUse connection;
    bool nameCheckedOnceConnected;  // an empty name refused only after the directory connection
    bool nameAfterBackslash;        // DOMAIN\group looked up as group
    bool writesGuid;                // the directory's GUID into the request
    bool additionalSettings;        // the group's additional settings applied
};
