#pragma once
// The users and roles of the rights model as entity requests name them in
// their texts and records. Each call answers 0 or the database's code, with
// its text in `error`.

#include <optional>
#include <string>

class DBtran;

namespace UserRows {

// The user's login name; nullopt when the user has no row.
long login(unsigned long userId, std::optional<std::string>& login, DBtran* tran, std::string& error);
// The user's e-mail address; nullopt when the user has no row.
long email(unsigned long userId, std::optional<std::string>& email, std::string& error);
// The lowest id of a role named `name` with one of `flags` set; nullopt for none.
long roleId(int flags, const std::string& name, std::optional<long long>& roleId, std::string& error);

}  // namespace UserRows
