#pragma once
// The two accounts an Exchange configuration policy's details hold, each at
// the end of its own chain of records.

#include "msg/Common.h"
#include "msg/Jov.h"

inline constexpr int kExchangePolicyAccounts = 2;

// The account of place `place` (0 or 1) in `policy`: null when a record of
// its chain is missing, unless `create` makes the missing ones.
Common::UserPassword* exchangePolicyAccount(Jov::ConfigurationPolicy& policy, int place, bool create);

// Each account password of `stored` that `policy` leaves out (a record of its
// chain missing, or the password not set), copied into `policy` as
// `encryptionType`, the missing records made. Nothing when `stored` holds no
// details.
void carryStoredPasswords(Jov::ConfigurationPolicy& policy, Jov::ConfigurationPolicy& stored, int encryptionType);
