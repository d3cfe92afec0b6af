#include "platform/event/EvMessageContainer.h"

#include "platform/event/MessageCatalogue.h"

EvMessageContainer& EvMessageContainer::operator=(const EvMessageContainer& other) {
    if (this == &other) return *this;
    Clear();
    m_messageId = other.m_messageId;
    m_value = other.m_value;
    ArgumentInfo::operator=(other);
    m_entities = other.m_entities;
    return *this;
}

void EvMessageContainer::Clear() {
    ArgumentInfo::Clear();
    m_messageId = 0;
    m_value = 0;
    m_entities.Clear();
}

void EvMessageContainer::SetMessageID(int id, bool clearArguments) {
    m_messageId = id;
    if (clearArguments) ArgumentInfo::Clear();
}

std::string EvMessageContainer::render() const {
    return MessageCatalogue::render(static_cast<uint32_t>(m_messageId), *this);
}
