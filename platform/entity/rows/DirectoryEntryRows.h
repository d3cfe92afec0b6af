#pragma once
// The users and user groups of directory providers as the configuration
// services add them (UMUsers, UMGroups, UMDSgroups), the providers of a
// domain (UMDSProviders) and the endpoints of user groups
// (UMUserGroupEndpoints). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace DirectoryEntryRows {

// Whether the provider's user of the login, or its group of the name, is stored.
long hasUser(const std::string& login, long long providerId, bool& found, DBtran* tran, std::string& error);
long hasGroup(const std::string& name, long long providerId, bool& found, DBtran* tran, std::string& error);
// A new enabled user of the provider: its whole name, login and e-mail address.
long addUser(const std::string& name, const std::string& login, long long providerId, const std::string& email,
             DBtran* tran, std::string& error);
long addGroup(const std::string& name, long long providerId, const std::string& email, DBtran* tran,
              std::string& error);
// Records the provider's stored group of the name as an enabled directory group.
long addDirectoryGroup(const std::string& name, long long providerId, DBtran* tran, std::string& error);

// The id of the lowest-id provider of the domain (no row when none).
long providerOfDomain(const std::string& domain, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// One row when the user group exists.
long userGroup(long long groupId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// Sets the endpoint of the user group: its kind and session URLs.
long setGroupEndpoint(long long groupId, long long kind, const std::string& sessionUrl, const std::string& sessionsUrl,
                      DBtran* tran, std::string& error);

}  // namespace DirectoryEntryRows
