// The Halvorn-wide parameters as entity properties: a property's value text
// stored under its name as a global parameter (KZGlobalParam).

#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/settings/KZGlobalParam.h"

// A parameter is written whether it is stored already or not, so `create`
// changes nothing. A password parameter is refused: its own setter keeps it
// in its stored form.
int GlobalParamInterfaceDB::setProperty(const ApplProperty& property, std::string& error, bool, void* tran) {
    error.clear();
    const std::string& name = property.getName();
    if (name.empty() || KZGlobalParam::isSecret(name)) {
        error = "Parameter [" + name + "] cannot be set as a property.";
        return KZGP_BAD_VALUE;
    }
    if (int rc = KZGlobalParam().set(name, property.getStringValue(), tran)) {
        error = "Failed to store parameter [" + name + "]. Error code [" + std::to_string(rc) + "]";
        return rc;
    }
    return 0;
}
