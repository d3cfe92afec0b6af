/*
 * Decides from the caller's rights which browse entries are listed or hidden. The public checks go
 * through held(), which fetches the capabilities of one node path. The first failed read sticks:
 * later checks read nothing more, deny or hide, and failList() reports the stored error.
 */
#include "entity/browse/BrowseList.h"

#include "framework/LegacyFrame.h"
#include "platform/entity/EntityStatus.h"

namespace browse {

int storedOrDefault(int status) { return status == kEntityNotFound ? 0 : status; }

Filter::Filter(const MessageInfo* info, unsigned long capOperationType1, unsigned long capOperationType2)
    : m_facts(nullptr, static_cast<long long>(info->userId)), m_first(capOperationType1), m_second(capOperationType2) {}

bool Filter::held(std::initializer_list<unsigned long> path, EvCapabilitySet* capabilities) {
    *capabilities = EvCapabilitySet();
    if (failed()) return false;
    // An id outside 32 bits names no node, which holds nothing.
    uint32_t ids[6] = {};
    // The count is tested before the write, so a seventh id returns early instead of overrunning
    // the array.
    size_t count = 0;
    for (unsigned long id : path)
        if (count == 6 || !evEntityId(static_cast<long long>(id), &ids[count++])) return true;
    m_code = evCapabilitiesOf(m_facts, EvEntityPath::of(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]), capabilities,
                              &m_error);
    return !failed();
}

bool Filter::rightsAllow(std::initializer_list<unsigned long> path, unsigned long long& bits) {
    bits = 0;
    EvCapabilitySet capabilities;
    if (!held(path, &capabilities) || !capabilities.visible) return false;
    unsigned long needed = 0;
    evOperationCapability(m_first, m_second, needed);
    // One shared bit is enough: needed 6 and held 3 give 2, so the entry is listed.
    bits = needed & capabilities.bits[0];
    return bits != 0;
}

bool Filter::sees(std::initializer_list<unsigned long> path) {
    EvCapabilitySet capabilities;
    return held(path, &capabilities) && capabilities.visible;
}

bool Filter::hidden(std::initializer_list<unsigned long> path) { return hideEnabled() && !sees(path); }

bool Filter::hideEnabled() {
    // A failed read leaves m_hide at -1, which also counts as hiding.
    if (m_hide < 0 && !failed()) {
        bool administrator = false;
        m_code = evIsAdministrator(m_facts, &administrator, &m_error);
        if (failed()) return true;
        m_hide = administrator ? 0 : 1;
    }
    return m_hide != 0;
}

long Filter::failList(LegacyCall& call) const {
    call.event().Error(call.tag(), "The rights of user [%u] could not be read: %s", m_facts.userId(), m_error.c_str());
    call.fail(m_error);
    return 0;
}

}  // namespace browse
