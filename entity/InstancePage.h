#pragma once
// The frame of the instance property pages: one page of one agent's
// instance, written on the reply its caller began. It loads the instance,
// writes getter items (a failed read is logged and its item still sent),
// sealed account texts (the browser session checked first), storage-policy
// names, and reads the instance's command-line and default subclients.

#include "catalogue/Item.h"
#include "framework/LegacyItems.h"
#include "platform/entity/ApplicationId.h"

#include <cstdint>
#include <memory>
#include <string>

class EvAppMgr;
class Instance;
class Subclient;
struct MessageInfo;

class InstancePage {
public:
    InstancePage(EvAppMgr& manager, MessageInfo* request, unsigned long halvornId, unsigned long clientId,
                 unsigned long appType, unsigned long instanceId, const char* tag);

    // Loads `instance`; false after "failed to lookup instance %lu".
    bool load(Instance& instance);

    // Getter items: a failed read is logged "Error [%d] returned from
    // GETTER." and the item goes out with the value as it stands.
    void text(Item id, int status, const char* getter, const std::string& value);
    void number(Item id, int status, const char* getter, uint32_t value);
    void flag(Item id, int status, const char* getter, bool value);

    // The encrypted text item: false, with nothing sent, when the browser
    // session is closed; a text that cannot be sealed is logged and skipped.
    bool sealed(Item id, const std::string& text);

    // {policy id, name}: "Not Assigned" for 0 and 1, else the policy's name,
    // or `fallback` followed by the id when it cannot be read.
    void storagePolicy(Item id, unsigned long policyId, const char* fallback = "ArchiveGroup");

    // The command-line subclient; null after "Unable to get appid for
    // command line subclient.".
    std::unique_ptr<ApplicationId> commandLineSubclient();
    // Its archive configuration as items, in the order given.
    void archiveConfiguration(ApplicationId& subclient, std::initializer_list<Item> order);

    // The instance's default subclient; null (logged) when it cannot be found.
    std::unique_ptr<ApplicationId> defaultSubclient();

    EvAppMgr& manager;
    MessageInfo* const request;
    const unsigned long halvornId, clientId, appType, instanceId;
    const char* const tag;
    LegacyItems items;
};
