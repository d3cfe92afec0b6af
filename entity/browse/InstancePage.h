#pragma once
// The frame of the instance property pages: one page of one agent's
// instance, written on the reply its caller began. It loads the instance,
// writes getter items (a failed read is logged and its item still sent),
// sealed account texts (the browser session checked first), storage-policy
// names, and reads the instance's command-line and default subclients.

#include "catalogue/ItemId.h"
#include "framework/LegacyItems.h"
#include "platform/entity/classes/ApplicationId.h"

#include <cstdint>
#include <memory>
#include <string>

class EntityBrowseHandlers;
class Instance;
class Subclient;
struct MessageInfo;

class InstancePage {
public:
    InstancePage(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvornId, unsigned long clientId,
                 unsigned long appType, unsigned long instanceId, const char* tag);

    // Loads `instance`; false after "failed to lookup instance %lu".
    bool load(Instance& instance);

    // Getter items: a failed read is logged "Error [%d] returned from
    // GETTER." and the item goes out with the value as it stands. The value
    // is bound by reference and read here, after every argument: the getter
    // called in the same argument list has filled it.
    void text(ItemId id, int status, const char* getter, const std::string& value);
    template <class Number>
    void number(ItemId id, int status, const char* getter, const Number& value) {
        logFailure(status, getter);
        items.addInt(id, static_cast<uint32_t>(value));
    }
    template <class Flag>
    void flag(ItemId id, int status, const char* getter, const Flag& value) {
        number(id, status, getter, value ? 1u : 0u);
    }

    // The failure line of a getter, when `status` is a failure.
    void logFailure(int status, const char* getter);

    // The encrypted text item: false, with nothing sent, when the browser
    // session is closed; a text that cannot be sealed is logged and skipped.
    bool sealed(ItemId id, const std::string& text);

    // {policy id, name}: "Not Assigned" for 0 and 1, else the policy's name,
    // or `fallback` followed by the id when it cannot be read.
    void storagePolicy(ItemId id, unsigned long policyId, const char* fallback = "ArchiveGroup");

    // The command-line subclient; null after "Unable to get appid for
    // command line subclient.".
    std::unique_ptr<ApplicationId> commandLineSubclient();

    // A subclient's data or index policy as the item `id` (a read failure
    // logged, the policy 0).
    void dataPolicy(ApplicationId& subclient, ItemId id);
    void indexPolicy(ApplicationId& subclient, ItemId id);
    // Its archive configuration as items, in the order given.
    void archiveConfiguration(ApplicationId& subclient, std::initializer_list<ItemId> order);

    // The instance's default subclient; null, logged once by the reason, when
    // it cannot be found.
    std::unique_ptr<ApplicationId> defaultSubclient();

    // A run of getter items: each row's getter read into its preset and sent
    // in the row's kind; false when the session closed before a sealed one.
    template <class I>
    struct GetterItem {
        enum Kind { Text, Sealed, Number, Flag } kind;
        ItemId id;
        const char* getter;
        int (I::*text)(std::string&, void*);
        int (I::*number)(int&, void*);
        int preset;
    };
    template <class I>
    bool getterItems(I& instance, std::initializer_list<GetterItem<I>> rows);

    EntityBrowseHandlers& manager;
    MessageInfo* const request;
    const unsigned long halvornId, clientId, appType, instanceId;
    const char* const tag;
    LegacyItems items;
};

// Account texts of the sealed items are at most this long.
constexpr size_t kAccountTextLimit = 1023;
// `text` cut to kAccountTextLimit bytes at a character, logged under `tag` when cut.
std::string accountText(const std::string& text, const char* tag);

template <class I>
bool InstancePage::getterItems(I& instance, std::initializer_list<GetterItem<I>> rows) {
    using Row = GetterItem<I>;
    for (const Row& row : rows) {
        if (row.kind == Row::Number || row.kind == Row::Flag) {
            int value = row.preset;
            const int status = (instance.*row.number)(value, nullptr);
            if (row.kind == Row::Flag)
                flag(row.id, status, row.getter, value != 0);
            else
                number(row.id, status, row.getter, static_cast<uint32_t>(value));
            continue;
        }
        std::string value;
        const int status = (instance.*row.text)(value, nullptr);
        if (row.kind == Row::Text) {
            text(row.id, status, row.getter, value);
        } else {
            logFailure(status, row.getter);
            if (!sealed(row.id, accountText(value, tag))) return false;
        }
    }
    return true;
}
