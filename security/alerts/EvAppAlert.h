#pragma once
// The front class of the alert requests; it holds no data, and the host
// builds one per request.

#include <string>

struct MessageInfo;

class EvAppAlert {
public:
    EvAppAlert();
    virtual ~EvAppAlert();

#include "security/alerts/AlertEntryMethods.inc"
};
