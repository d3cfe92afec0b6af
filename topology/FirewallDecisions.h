#pragma once
// The client groups that count as firewalled, decided for the whole list in
// one statement as EvAppMgr::isClientGroupFirewallSet decides for one.

#include <string>
#include <vector>

struct FirewalledGroup {
    int id;
    std::string name;
};

// The firewalled groups in id order, with their names; false after a failed
// read (logged under `tag`).
bool firewalledClientGroups(const char* tag, std::vector<FirewalledGroup>& groups);
