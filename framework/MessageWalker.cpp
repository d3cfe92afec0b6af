#include "framework/MessageWalker.h"

#include <arpa/inet.h>
#include <cstring>

void MessageWalker::setBuffer(char* data, unsigned long dataLength, char* copyBuffer, unsigned long copyCapacity,
                              unsigned long itemLimit, bool convertByteOrder) {
    m_data = data;
    m_dataLength = dataLength;
    m_copyBuffer = copyBuffer;
    m_copyCapacity = copyCapacity;
    m_itemLimit = itemLimit;
    m_convertByteOrder = convertByteOrder;
    if (copyBuffer && copyCapacity) std::memset(copyBuffer, 0, copyCapacity);
}

char* MessageWalker::getFirst(unsigned int* id, unsigned int* length) {
    m_cursor = m_data;
    m_itemsRead = 0;
    return getNext(id, length);
}

unsigned int MessageWalker::readWord() {
    unsigned int word;
    std::memcpy(&word, m_cursor, sizeof word);
    m_cursor += sizeof word;
    return m_convertByteOrder ? ntohl(word) : word;
}

bool MessageWalker::readHeader(unsigned int* id, unsigned int* length, unsigned int& itemLength) {
    if (!m_cursor || m_dataLength == 0 || m_copyCapacity == 0 || m_itemLimit == 0) return false;
    if (++m_itemsRead > m_itemLimit) return false;
    const unsigned long long used = static_cast<unsigned long long>(m_cursor - m_data);
    if (used > m_dataLength || m_dataLength - used < 8) return false;
    const unsigned int itemId = readWord();
    if (id) *id = itemId;
    itemLength = readWord();
    if (length) *length = itemLength;
    return true;
}

char* MessageWalker::getNext(unsigned int* id, unsigned int* length) {
    m_refusedItem = false;
    unsigned int itemLength = 0;
    if (!readHeader(id, length, itemLength)) return nullptr;
    const unsigned long long remaining = m_dataLength - static_cast<unsigned long long>(m_cursor - m_data);
    if (itemLength > m_copyCapacity || itemLength > remaining) {
        m_refusedItem = true;
        return nullptr;
    }
    char* result = m_cursor;
    if (m_copyBuffer) {
        std::memcpy(m_copyBuffer, m_cursor, itemLength);
        // Only inside the buffer: an item that fills it exactly gets no NUL.
        if (itemLength <= kTerminatedItemMax && itemLength < m_copyCapacity) m_copyBuffer[itemLength] = '\0';
        result = m_copyBuffer;
    }
    m_cursor += itemLength;
    return result;
}

char* MessageWalker::getNextForSize(unsigned int* id, unsigned int* length) {
    if (length) *length = 0;
    unsigned int itemLength = 0;
    if (!readHeader(id, length, itemLength)) return nullptr;
    const unsigned long long remaining = m_dataLength - static_cast<unsigned long long>(m_cursor - m_data);
    if (itemLength > remaining) return nullptr;
    char* mark = m_copyBuffer ? m_copyBuffer : m_cursor;
    m_cursor += itemLength;
    return mark;
}

void MessageWalker::findMaxItemSizeInBuffer(char* /*buffer*/, unsigned int& maxLength) {
    maxLength = 0;
    unsigned int length = 0;
    if (!getFirst(nullptr, &length)) return;
    maxLength = length;
    while (getNextForSize(nullptr, &length))
        if (length > maxLength) maxLength = length;
}

bool MessageWalker::findItemInBuffer(unsigned int itemId, char* /*buffer*/, unsigned int& length) {
    unsigned int id = 0, itemLength = 0;
    for (char* item = getFirst(&id, &itemLength); item; item = getNext(&id, &itemLength)) {
        if (id == itemId) {
            length = itemLength;
            return true;
        }
    }
    return false;
}
