#pragma once
// The instances of an agent and the backup sets of an instance as the browse
// lists them: each one's row and the current properties the list reads of
// them, for the whole list in two statements.

#include "platform/entity/ApplProperties.h"
#include "platform/entity/EntityAccess.h"

#include <string>
#include <string_view>
#include <vector>

// One instance or backup set of a list, as its own lookup would give it.
class ListedTreeEntity {
public:
    unsigned long id = 0;
    // Its name as its row's record holds it.
    std::string name;
    // The status bits of its row.
    int status = 0;
    // Its current properties of the names the list asked for.
    ApplProperties properties;

    // A property as the entity's getters read it: kEntityNotFound when it is
    // not stored, kEntityBadValue (and `out` untouched) when it does not convert.
    template <class T>
    int read(std::string_view attribute, T& out) const {
        const ApplProperty* found = properties.findInPropCache(attribute);
        if (!found) return kEntityNotFound;
        return EntityAccess::parse(found->getStringValue(), out) ? kEntityOk : kEntityBadValue;
    }
};

// The instances of the live subclients of an agent, ascending by id; an id
// without its row is left out. A failed read answers its status and `error`.
int readInstanceListing(unsigned long clientId, unsigned long appType, const std::vector<std::string>& attributes,
                        std::vector<ListedTreeEntity>& instances, std::string& error);

// The backup sets of the live subclients of an instance, likewise; client 0
// is the central server's client.
int readBackupSetListing(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                         const std::vector<std::string>& attributes, std::vector<ListedTreeEntity>& backupSets,
                         std::string& error);
