#pragma once
// The table of request handlers, generated from the handler declarations.

#include <cstddef>
#include <string>

class EvAppMgr;
struct MessageInfo;

struct HandlerEntry {
    const char* name;
    long (*xml)(EvAppMgr&, MessageInfo*, std::string&);
    void (*legacy)(EvAppMgr&, MessageInfo*);
};

extern const HandlerEntry kHandlerTable[];
extern const size_t kHandlerCount;

// The entry named `name`, or null. The table is sorted by name.
const HandlerEntry* findHandler(const std::string& name);
