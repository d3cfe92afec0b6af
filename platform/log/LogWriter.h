#pragma once
// The host's second log channel: a writer with a current level. The library's
// writer writes to the library's log at its level.
//   if (g_ptrLogWriter && g_ptrLogWriter->getCurrentLevel() > 6)
//       g_ptrLogWriter->writeMessage(7, tag, "...", ...);

#include "platform/log/EvDebug.h"

#include <memory>

class CLogWriterInterface {
public:
    virtual ~CLogWriterInterface() = default;
    // The highest level that is written.
    virtual int getCurrentLevel() const = 0;
    virtual void writeMessage(int level, const char* tag, const char* format, ...) EV_PRINTF_LIKE(4, 5) = 0;
};

extern std::shared_ptr<CLogWriterInterface> g_ptrLogWriter;
