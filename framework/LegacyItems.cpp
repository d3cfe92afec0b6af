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

LegacyItems::LegacyItems(EvReturnData& reply, size_t scratchSize) : m_reply(reply), m_scratch(scratchSize, '\0') {}

int LegacyItems::addInt(ItemId id, uint32_t value) { return m_reply.add(itemId(id), &value, sizeof value); }

int LegacyItems::addText(ItemId id, const std::string& text) {
    return m_reply.add(itemId(id), text.data(), text.size());
}

int LegacyItems::addRecord(ItemId id, uint32_t number, const std::string& text) {
    const unsigned long length = scratchRecord(number, text);
    return m_reply.add(itemId(id), m_scratch.data(), length);
}

int LegacyItems::addTerminatedRecord(ItemId id, uint32_t number, const std::string& text) {
    const unsigned long length = scratchRecord(number, text);
    return m_reply.add(itemId(id), m_scratch.data(), length + 1);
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

int LegacyItems::addEndFromScratch() { return m_reply.add(itemId(Item::End), m_scratch.data(), 4); }

void LegacyItems::scratchText(const std::string& text) {
    m_scratch.assign(m_scratch.size(), '\0');
    const std::string_view kept = utf8PrefixWithin(text, m_scratch.size() - 1);
    std::memcpy(m_scratch.data(), kept.data(), kept.size());
}

unsigned long LegacyItems::scratchRecord(uint32_t number, const std::string& text) {
    m_scratch.assign(m_scratch.size(), '\0');
    std::memcpy(m_scratch.data(), &number, sizeof number);
    const std::string_view kept = utf8PrefixWithin(text, m_scratch.size() - sizeof number - 1);
    std::memcpy(m_scratch.data() + sizeof number, kept.data(), kept.size());
    return sizeof number + kept.size();
}
