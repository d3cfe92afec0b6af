/*
 * Holds the helpers that the archiving items share: a release test, a subclient's name, a change
 * record with or without that name, and the reading of the request's flag word.
 */
#include "subclient/ArchivingItemSupport.h"
#include "framework/ReleaseCheck.h"

#include <algorithm>
#include <cstring>

bool clientAtRelease(unsigned long clientId, unsigned long release) {
    return isClientAtOrAboveRelease(clientId, release, nullptr);
}

std::string subclientNameOf(Subclient& subclient, void* tran) {
    std::string name;
    subclient.getSubclientName(name, tran);
    return name;
}

void recordNamed(SubclientEdit& edit, uint32_t id, const std::string* name) {
    if (!name) {
        edit.recordChange(id);
        return;
    }
    edit.auditName(id, name->c_str());
    edit.sc.m_alert.SetComments(id);
    edit.sc.m_alert << name->c_str();
}

uint64_t FlagWordItem::of(const SubclientEdit& edit) {
    uint64_t word = 0;
    // The smaller of the two lengths keeps a longer item from writing past word.
    std::memcpy(&word, edit.sc.m_itemBuffer.data(), std::min<size_t>(edit.itemLength, sizeof word));
    return word;
}
