#pragma once
// The sqlInstance rows of configured SQL Server instances: the instance of a
// client's server, and the account a row keeps (the user name, and the
// password in the stored form of the password service).

#include "platform/event/KZLastError.h"

#include <string>

// The instance of the server `serverName` configured for the client named
// `clientName`: 0 with its id, else the database's status or 100 with the
// reason in `lastError`.
int findSqlInstance(const std::string& clientName, const std::string& serverName, unsigned long& instanceId,
                    KZLastError& lastError);

// Writes the account of instance `instanceId` on the thread's transaction;
// false with the reason in `lastError`. The plain password is not kept.
bool writeSqlInstanceAccount(unsigned long instanceId, const std::string& user, const std::string& password,
                             KZLastError& lastError);
