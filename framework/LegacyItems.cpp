#include "framework/LegacyItems.h"

#include "catalogue/items/Common.h"
#include "framework/SealedText.h"
#include "platform/base/Utf8Cut.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstring>
#include <vector>

LegacyItems::LegacyItems(EvReturnData& reply, size_t scratchSize) : m_reply(reply), m_scratchSize(scratchSize) {}

int LegacyItems::addInt(ItemId id, uint32_t value) { return m_reply.add(itemId(id), &value, sizeof value); }

int LegacyItems::addText(ItemId id, const std::string& text) {
    return m_reply.add(itemId(id), text.data(), text.size());
}

int LegacyItems::addRecord(ItemId id, uint32_t number, const std::string& text) {
    return record(id, number, text, false);
}

int LegacyItems::addTerminatedRecord(ItemId id, uint32_t number, const std::string& text) {
    return record(id, number, text, true);
}

int LegacyItems::addPageText(ItemId id, const std::string& text) {
    return addText(id, std::string(utf8PrefixWithin(text, kScratchSize - 1)));
}

int LegacyItems::addBytes(ItemId id, const void* data, unsigned long length) {
    return m_reply.add(itemId(id), data, length);
}

int LegacyItems::addBig(ItemId id, const std::string& data) {
    return m_reply.addBigItem(itemId(id), data.data(), data.size());
}

bool sealForCaller(const MessageInfo* info, const std::string& text, size_t limit, std::vector<unsigned char>& sealed) {
    CBaseSecureSocket* socket = info->secureSocket;
    const auto length = static_cast<unsigned>(text.size());
    unsigned sealedLength = 0;
    if (!socket || !socket->EncryptData(length, text.data(), &sealedLength, nullptr, nullptr) || sealedLength > limit)
        return false;
    sealed.resize(sealedLength);
    return socket->EncryptData(length, text.data(), &sealedLength, sealed.data(), nullptr) != 0;
}

bool LegacyItems::addSealed(ItemId id, const MessageInfo* info, const std::string& text, size_t limit) {
    std::vector<unsigned char> sealed;
    if (!sealForCaller(info, text, limit, sealed)) return false;
    m_reply.add(itemId(id), sealed.data(), sealed.size());
    return true;
}

int LegacyItems::addCapability(unsigned long long bits) {
    const uint64_t value = static_cast<uint32_t>(bits);
    return m_reply.add(itemId(Item::Capability), &value, sizeof value);
}

int LegacyItems::flush() { return m_reply.send(); }

int LegacyItems::addEnd(uint32_t payload) { return addInt(Item::End, payload); }

int LegacyItems::addEndFromScratch() { return m_reply.add(itemId(Item::End), m_scratchHead, sizeof m_scratchHead); }

void LegacyItems::scratchText(const std::string& text) {
    const std::string_view kept = utf8PrefixWithin(text, m_scratchSize - 1);
    std::memset(m_scratchHead, 0, sizeof m_scratchHead);
    std::memcpy(m_scratchHead, kept.data(), std::min(kept.size(), sizeof m_scratchHead));
}

int LegacyItems::record(ItemId id, uint32_t number, const std::string& text, bool terminated) {
    std::memcpy(m_scratchHead, &number, sizeof number);
    const std::string_view kept = utf8PrefixWithin(text, m_scratchSize - sizeof number - 1);
    const size_t length = sizeof number + kept.size() + (terminated ? 1 : 0);
    char* out = m_reply.addRoom(itemId(id), length);
    if (!out) return -1;
    std::memcpy(out, &number, sizeof number);
    std::memcpy(out + sizeof number, kept.data(), kept.size());
    if (terminated) out[length - 1] = '\0';
    return 0;
}
