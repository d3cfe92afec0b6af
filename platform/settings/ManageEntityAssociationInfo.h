#pragma once
// The argument block of the registry manager's push thread
// (KzRegistryManagerSvr::ManageGroupAssociationAndRegPush).

#include "msg/KzEntities.h"

#include <vector>

// The work of a background association and push: the lists are made on the
// heap by the filler and owned by the record.
struct manageEntityAssociationInfo {
    manageEntityAssociationInfo() = default;
    manageEntityAssociationInfo(const manageEntityAssociationInfo&) = delete;
    manageEntityAssociationInfo& operator=(const manageEntityAssociationInfo&) = delete;
    ~manageEntityAssociationInfo();

    long long entityId = 0;
    int entityType = 0;
    unsigned char option1 = 0;
    unsigned char option2 = 0;
    bool option3 = false;
    std::vector<KzEntities::GenericEntity>* entities1 = nullptr;
    std::vector<KzEntities::GenericEntity>* entities2 = nullptr;
    std::vector<KzEntities::GenericEntity>* entities3 = nullptr;
    bool done = false;
};
