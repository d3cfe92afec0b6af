#pragma once
// The table of request handlers, generated from the handler declarations.

#include <cstddef>
#include <string>

class EvAppMgr;
struct MessageInfo;

struct HandlerEntry {
    const char* name;
    long (*xml)(EvAppMgr&, MessageInfo*, std::string&);
    // A legacy handler; a lookup also takes `numbers` further arguments.
    long (*legacy)(EvAppMgr&, MessageInfo*, const unsigned long* numbers);
    size_t numbers;
};

extern const HandlerEntry kHandlerTable[];
extern const size_t kHandlerCount;

// The entry named `name`, or null. The table is sorted by name.
const HandlerEntry* findHandler(const std::string& name);
