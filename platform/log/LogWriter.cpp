#include "platform/log/LogWriter.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

class LibraryLogWriter : public CLogWriterInterface {
public:
    int getCurrentLevel() const override { return EvDebug::level(); }

    void writeMessage(int level, const char* tag, const char* format, ...) override {
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
        if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
        va_end(args);
        EvDebug::DebugLvl(tag, level, "%s", text.c_str());
    }
};

}  // namespace

std::shared_ptr<CLogWriterInterface> g_ptrLogWriter = std::make_shared<LibraryLogWriter>();
