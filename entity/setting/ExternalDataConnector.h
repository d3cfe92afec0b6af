#pragma once
// The creation of an external data connector instance on its caller's
// transaction: the connector's default client group, the instance, its
// backup set and default subclient. False with a localized text in
// errorText; the caller rolls back.

#include <string>

class DBtran;

bool createExternalDCInstance(unsigned long halvornId, unsigned long clientId, unsigned long connectorType,
                              unsigned long& instanceId, const char* instanceName, int userId, std::string& errorText,
                              DBtran* tran);
