#include "entity/BrowseList.h"

#include "platform/entity/EntityStatus.h"

namespace browse {

int storedOrDefault(int status) { return status == kEntityNotFound ? 0 : status; }

Filter::Filter(const MessageInfo* info, unsigned long capOperationType1, unsigned long capOperationType2)
    : m_visibility(static_cast<long long>(info->requestValue())),
      m_user(info->userId),
      m_first(capOperationType1),
      m_second(capOperationType2) {}

bool Filter::rightsAllow(std::initializer_list<unsigned long> path, unsigned long long& bits) {
    unsigned long ids[6] = {};
    size_t count = 0;
    for (unsigned long id : path)
        if (count < 6) ids[count++] = id;
    unsigned long long see = 0, see2 = 0;
    bits = 0;
    if (!m_visibility.canUserSeeJOvNode(m_user, see, see2, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]))
        return false;
    return m_visibility.GetCapabilityBitsToLook(m_first, m_second, see, see2, bits) != 0;
}

bool Filter::hideEnabled() {
    if (m_hide < 0) m_hide = m_visibility.isHideEnabled(m_user) ? 1 : 0;
    return m_hide == 1;
}

}  // namespace browse
