#pragma once
// The reachability check of an unregistration.

// False when Halvorn `halvornId` holds a role (APP_HalvornProp.HalvornType
// above 0), `force` is not set and its central server does not answer.
bool checkServiceHalvornStatus(int halvornId, bool force);
