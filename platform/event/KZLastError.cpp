/*
 * Keeps an error's number, severity, text and packed arguments in fixed buffers inside the object,
 * and can raise such an error as a major event. Arguments are appended at a write pointer, with a
 * byte length and a count kept in step.
 */
#include "platform/event/KZLastError.h"

#include "platform/db/DBsupport.h"
#include "platform/event/EvEvent.h"

#include <cstdio>
#include <cstring>

void KZLastError::initialize(unsigned long number, KZLE_SeverityLevel severity) {
    m_number = number;
    m_severity = severity;
    std::memset(m_text, 0, kClearedSize);
    std::memset(m_arguments, 0, kClearedSize);
    m_text[kTextSize - 1] = '\0';
    m_arguments[kArgumentsSize - 1] = 0;
    m_writePos = m_readPos = m_arguments;
    m_argumentsLength = 0;
    m_argumentCount = 0;
    m_errorLogged = false;
}

// The text is not copied: the target's text ends up empty. KZLastErrorEvent therefore sets it
// separately after copying.
KZLastError& KZLastError::operator=(const KZLastError& other) {
    if (this == &other) return *this;
    initialize(0, KZLE_Error);
    m_number = other.m_number;
    m_errorLogged = other.m_errorLogged;
    m_severity = other.m_severity;
    if (other.m_argumentsLength > 0) {
        m_argumentCount = other.m_argumentCount;
        m_argumentsLength = other.m_argumentsLength;
        std::memcpy(m_arguments, other.m_arguments, m_argumentsLength);
        // The pointer is rebuilt on this object's own buffer; the other's points into the other
        // object.
        m_writePos = m_arguments + m_argumentsLength;
    }
    return *this;
}

bool KZLastError::addArgument(const void* data, size_t length) {
    // Comparing with the room left avoids an overflowing sum. With 1000 bytes used, 24 more fit
    // and 25 are refused, leaving the object unchanged.
    if (length > kClearedSize - m_argumentsLength) return false;
    std::memcpy(m_writePos, data, length);
    m_writePos += length;
    m_argumentsLength += static_cast<unsigned int>(length);
    ++m_argumentCount;
    return true;
}

void KZLastError::setText(const char* text) { kzstrcpy(m_text, text ? text : "", kTextSize); }

std::string KZLastError::formatLastErrorMessage() const {
    if (m_text[0]) return m_text;
    char number[48];
    std::snprintf(number, sizeof number, "Error [0x%lX]", m_number);
    return number;
}

void KZLastErrorEvent::raiseMajor() {
    const std::string text = m_error.formatLastErrorMessage();
    EvEvent event;
    event << text;
    event.MajorEvent(m_error.number(), 0, 0);
}
