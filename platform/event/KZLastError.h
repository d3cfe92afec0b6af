#pragma once
// The last error of an SQL agent operation: number, severity, a text and the
// packed arguments of its message.

#include <cstddef>
#include <string>

enum KZLE_SeverityLevel { KZLE_Info = 0, KZLE_Warning = 1, KZLE_Error = 2, KZLE_Fatal = 3 };

class KZLastError {
public:
    static constexpr size_t kTextSize = 3074;
    static constexpr size_t kArgumentsSize = 1025;
    static constexpr size_t kClearedSize = 1024;

    KZLastError() { initialize(0, KZLE_Error); }
    KZLastError(const KZLastError& other) : KZLastError() { *this = other; }
    KZLastError& operator=(const KZLastError& other);

    void initialize(unsigned long number, KZLE_SeverityLevel severity);

    // Packs `length` bytes as one more argument; false when they do not fit.
    bool addArgument(const void* data, size_t length);
    // Stores the error text, cut to the text area.
    void setText(const char* text);
    void setErrorLogged(bool logged) { m_errorLogged = logged; }

    unsigned long number() const { return m_number; }
    KZLE_SeverityLevel severity() const { return m_severity; }
    bool isErrorLogged() const { return m_errorLogged; }
    const char* text() const { return m_text; }
    const unsigned char* argumentList() const { return m_arguments; }
    unsigned int argumentListLength() const { return m_argumentsLength; }
    unsigned int argumentCount() const { return m_argumentCount; }
    // The text, or the number when there is none.
    std::string formatLastErrorMessage() const;

private:
    unsigned long m_number;
    KZLE_SeverityLevel m_severity;
    bool m_errorLogged;
    char m_text[kTextSize];
    unsigned char m_arguments[kArgumentsSize];
    unsigned char* m_writePos;
    unsigned int m_argumentsLength;
    unsigned int m_argumentCount;
    unsigned char* m_readPos;
};

// An agent's last error raised as an event: its number is the message, its
// text the message's argument.
class KZLastErrorEvent {
public:
    KZLastErrorEvent() = default;
    explicit KZLastErrorEvent(const KZLastError& error) : m_error(error) { m_error.setText(error.text()); }
    KZLastError& error() { return m_error; }
    void raiseMajor();

private:
    KZLastError m_error;
};

class KZNetMessage {
public:
    KZLastError& getLastError() { return m_lastError; }

private:
    KZLastError m_lastError;
};

class KzException {
public:
    explicit KzException(std::string message) : m_message(std::move(message)) {}
    const char* getMessage() const { return m_message.c_str(); }

private:
    std::string m_message;
};
