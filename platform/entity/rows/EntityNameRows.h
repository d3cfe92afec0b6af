#pragma once
// The names of users, user groups and clients and the ids they name, as a
// request that names an entity by one asks for the other. The reads of an
// id take the whole name, its domain and its plain name (the name without
// the domain) and run on the thread's connection, the reads of a name on
// `tran` (null: the thread's connection); each answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace EntityNameRows {

// The user's or user group's name; nullopt when it has no row.
long userName(unsigned long userId, std::optional<std::string>& name, DBtran* tran, std::string* error);
long groupName(unsigned long groupId, std::optional<std::string>& name, DBtran* tran, std::string* error);

// The id of the user of the name, else of a directory user of the login (no row when none).
long userOfName(const std::string& name, const std::string& domain, const std::string& plain, std::vector<DbRow>& found,
                std::string& error);
// The id of the local user group of the name (no domain), else of the domain's directory group.
long userGroupOfName(const std::string& name, const std::string& domain, const std::string& plain,
                     std::vector<DbRow>& found, std::string& error);
// The id of the domain's directory group of the plain name.
long directoryGroupOfName(const std::string& name, const std::string& domain, const std::string& plain,
                          std::vector<DbRow>& found, std::string& error);
// The id of a client of the name.
long clientOfName(const std::string& name, const std::string& domain, const std::string& plain,
                  std::vector<DbRow>& found, std::string& error);

}  // namespace EntityNameRows
