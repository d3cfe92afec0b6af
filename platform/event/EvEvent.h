#pragma once
// The log and event context of a request: logs through EvDebug, collects the
// arguments of the next localized message, formats it from the catalogue and
// raises events, which are kept as rows of the server database.

#include "platform/event/ArgumentInfo.h"
#include "platform/log/EvDebug.h"

#include <cstddef>
#include <string>

class DBtran;

class EvEvent : public EvDebug {
public:
    enum Severity { kInfo = 1, kMinor = 2, kMajor = 3, kCritical = 4 };

    EvEvent() = default;
    virtual ~EvEvent() = default;

    void addArgument(const void* data, int typeCode) { m_arguments.addArgument(data, typeCode); }
    void AppendArguments(const ArgumentInfo* list) { m_arguments.AppendArguments(list); }
    const ArgumentInfo& pendingArguments() const { return m_arguments; }

    template <typename T>
    EvEvent& operator<<(T value) {
        m_arguments << value;
        return *this;
    }

    // The locale is the top 16 bits of a request value.
    void setLocaleId(long long requestValue);
    long getLocaleId() const { return m_localeId; }

    // Formats `messageId` with the pending arguments into `buffer` (always
    // terminated, cut to `size`), then drops the arguments. Returns the length
    // of the whole text.
    int evPrintf(unsigned long messageId, char* buffer, size_t size, long locale = 0);
    std::string evPrintf(unsigned long messageId);

    // Raise an event of `messageId` with the pending arguments: a log line and
    // a row. The two values are kept with the row.
    void InfoEvent(unsigned long messageId, int detail1, int detail2) { raise(kInfo, messageId, detail1, detail2); }
    void MinorEvent(unsigned long messageId, int detail1, int detail2) { raise(kMinor, messageId, detail1, detail2); }
    void MajorEvent(unsigned long messageId, int detail1, int detail2) { raise(kMajor, messageId, detail1, detail2); }
    void CriticalEvent(unsigned long messageId, int detail1, int detail2) {
        raise(kCritical, messageId, detail1, detail2);
    }
    // An information event that is a row of `tran`: it is raised only when
    // that transaction commits (the announcement of a change made in it).
    void InfoEventOn(DBtran* tran, unsigned long messageId, int detail1, int detail2) {
        raise(kInfo, messageId, detail1, detail2, tran);
    }

private:
    void raise(Severity severity, unsigned long messageId, int detail1, int detail2, DBtran* tran = nullptr);

    ArgumentInfo m_arguments;
    long m_localeId = 0;
};

// The localized text of `messageId` without arguments, in the locale of
// `requestValue`. Returns the length of the whole text.
int EvGetLocText(unsigned long messageId, char* buffer, size_t size, long long requestValue);

// Copies `text` into `buffer` of `size` bytes, cut and terminated.
void evCopyText(const std::string& text, char* buffer, size_t size);
