#pragma once
// The users of directory groups as custodians of a case.

#include "msg/Jov.h"

#include <string>
#include <vector>

// Appends to `custodians` one single-user record per member of each group
// of `groups`, asked of the enabled directory providers in id order (a
// "DOMAIN\group" name of that domain's only). 0, or non-zero with the
// reason in `error`: kNoCustodianDirectory when no directory is configured,
// kCustodianGroupNotFound when no directory answers for a group.
int ExpandADGroupsIntoCustodians(std::vector<std::string>& groups, std::vector<Jov::CMCustodianEntity>& custodians,
                                 std::wstring& error);
inline constexpr int kNoCustodianDirectory = 1;
inline constexpr int kCustodianGroupNotFound = 2;
