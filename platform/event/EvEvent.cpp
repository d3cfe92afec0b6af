#include "platform/event/EvEvent.h"

#include "platform/event/EvRecordStore.h"
#include "platform/event/MessageCatalogue.h"

#include <cstring>

void evCopyText(const std::string& text, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void EvEvent::setLocaleId(long long requestValue) {
    m_localeId = static_cast<long>(static_cast<unsigned long long>(requestValue) >> 48);
}

std::string EvEvent::evPrintf(unsigned long messageId) {
    std::string text = MessageCatalogue::render(messageId, m_arguments);
    m_arguments.Clear();
    return text;
}

int EvEvent::evPrintf(unsigned long messageId, char* buffer, size_t size, long locale) {
    std::string text = evPrintf(messageId);
    evCopyText(text, buffer, size);
    return static_cast<int>(text.size());
}

void EvEvent::raise(Severity severity, unsigned long messageId, int detail1, int detail2, DBtran* tran) {
    static const char* const names[] = {"", "Info", "Minor", "Major", "Critical"};
    EvEventRecord record{severity, messageId, m_localeId, detail1, detail2, evPrintf(messageId)};
    EvDebug::DebugLvl("EvEvent", severity == kInfo ? 2 : 1, "%s event [0x%08lX] [%s]", names[severity], messageId,
                      record.text.c_str());
    EvRecordStore::writeEventOn(tran, record);
}

int EvGetLocText(unsigned long messageId, char* buffer, size_t size, long long requestValue) {
    std::string text = MessageCatalogue::render(messageId, ArgumentInfo());
    evCopyText(text, buffer, size);
    return static_cast<int>(text.size());
}
