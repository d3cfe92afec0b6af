#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/SubclientListing.h"

#include <utility>

// A subclient with content reads its content as part of initialising.
int SubclientConf::initAll(void* tran) { return initContent(tran, true, false); }

// Drops the cached content so the next access reads it again.
void SubclientConf::resetAll() { clearContentCache(); }

void SubclientConf::initContentCallback(unsigned long type, std::string path) {
    addToContentCache(static_cast<int>(type), path);
}

void SubclientConf::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive)
        setContentCaseSensitive();
    else
        setContentCaseInsensitive();
}

SubclientConf& SubclientConf::operator=(const SubclientConf& other) {
    Subclient::operator=(other);
    ApplBackupContent::operator=(other);
    return *this;
}

// A list read as of another reference time than the subclient's does not serve it.
int SubclientConf::lookupListed(ListedSubclient& listed) {
    if (listed.refTime != state_.refTime || listed.identity.subclientId != state_.id) return lookup();
    if (!state_.nameStaged) state_.name = listed.identity.subclientName;
    state_.clientId = static_cast<unsigned long>(listed.identity.clientId);
    state_.status = listed.status;
    state_.componentId = state_.id;
    for (ApplProperty& property : listed.properties)
        if (!state_.staged.count(property.getName())) updatePropCache(std::move(property));
    state_.lookedUp = state_.found = true;
    loadStoredContent(std::move(listed.content));
    return kEntityOk;
}
