#pragma once
// The blocks that the file-system family of agent lookups sends the same way
// (entity/lookup/FileSystemSubclient.cpp): content and filters, the policy-content
// item, the NAS catalog and drive-version items.

#include "catalogue/ItemId.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/event/EvExternal.h"

#include <string>

namespace subclient_lookup {

template <class T, class Owner>
void addNumber(LegacyItems& items, ItemId id, SubclientConf& sc, int (Owner::*get)(T&, void*), T start = T{}) {
    items.addInt(id, static_cast<uint32_t>(valueOf(sc, get, start)));
}

// A name for an id-and-name item from EvExternal; empty when there is none.
std::string externalName(unsigned long id, char* (EvExternal::*lookup)(int, EvExternal::NameBuffer, int*, DBtran*));
// The entries of a content list as flagged texts of one kind.
void sendContent(LegacyItems& items, const BackupContent& content, unsigned kind);
// The content (kind 1) and the filters of kinds 2 to 6 and 18.
void sendFileSystemContent(EntityLookupHandlers& manager, LegacyItems& items, SubclientConf& sc);
// Item 9639 for a member of a subclient policy whose content is decoupled from the policy.
void sendDecoupledPolicyContent(const EntityLookupHandlers& manager, LegacyItems& items, SubclientConf& sc,
                                const char* tag);
// Items 16091, 16093 and 16092.
void sendNasCatalogItems(LegacyItems& items, SubclientConf& sc);
// Items 9726, 9727 and 9728.
void sendDriveVersionItems(LegacyItems& items, SubclientConf& sc);

}  // namespace subclient_lookup
