#pragma once
// The logins of the users who own review sets, read for a whole list in one
// statement on the thread's connection.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The login of the owner of each of `containerIds` that has one, by set (a
// set whose user is gone has none), cut to the user row's field: 0, else the
// database's code with its text in `error` (and `logins` holding those read
// before the failure).
long readReviewSetOwners(const std::vector<int64_t>& containerIds, std::unordered_map<int64_t, std::string>& logins,
                         std::string* error);
