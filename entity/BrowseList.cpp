#include "entity/BrowseList.h"

#include "platform/entity/EntityStatus.h"
#include "platform/event/EvDebug.h"
#include "platform/security/EvBrowserSession.h"

#include <algorithm>
#include <cstring>

namespace browse {

uint32_t recordWord(const MessageInfo* info, size_t offset) {
    uint32_t value = 0;
    if (offset + sizeof value <= sizeof info->body) std::memcpy(&value, info->body + offset, sizeof value);
    return value;
}

void setRecordWord(MessageInfo* info, size_t offset, uint32_t value) {
    if (offset + sizeof value <= sizeof info->body) std::memcpy(info->body + offset, &value, sizeof value);
}

unsigned long Scratch::record(uint32_t number, const std::string& text) {
    clear();
    std::memcpy(m_bytes.data(), &number, sizeof number);
    const size_t length = std::min(text.size(), m_bytes.size() - sizeof number - 1);
    std::memcpy(m_bytes.data() + sizeof number, text.data(), length);
    return sizeof number + length;
}

unsigned long Scratch::text(const std::string& text) {
    clear();
    const size_t length = std::min(text.size(), m_bytes.size() - 1);
    std::memcpy(m_bytes.data(), text.data(), length);
    return length;
}

uint32_t Scratch::firstWord() const {
    uint32_t value;
    std::memcpy(&value, m_bytes.data(), sizeof value);
    return value;
}

int addInt(EvReturnData& reply, unsigned long id, uint32_t value) { return reply.add(id, &value, sizeof value); }

int addText(EvReturnData& reply, unsigned long id, const std::string& text) {
    return reply.add(id, text.data(), text.size());
}

int addRecord(EvReturnData& reply, unsigned long id, Scratch& scratch, uint32_t number, const std::string& text) {
    const unsigned long length = scratch.record(number, text);
    return reply.add(id, scratch.data(), length);
}

int addCapability(EvReturnData& reply, unsigned long long bits) {
    const uint64_t value = static_cast<uint32_t>(bits);
    return reply.add(kCapabilityItem, &value, sizeof value);
}

int addEnd(EvReturnData& reply, const Scratch& scratch) { return reply.add(kEndItem, scratch.data(), 4); }

int addEnd(EvReturnData& reply, uint32_t payload) { return addInt(reply, kEndItem, payload); }

int storedOrDefault(int status) { return status == kEntityNotFound ? 0 : status; }

bool sessionOpen(const MessageInfo* info, const char* tag) {
    if (EvBrowserSession::isBrowserSessionValid(info->browserSessionId) == 1) return true;
    EvDebug::Error(tag, "Browser session id [%lu] has been closed.", static_cast<unsigned long>(info->browserSessionId));
    return false;
}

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
