#pragma once
// Where each request lives, from its name (`appmgr-host methods --where NAME`):
// generated from the source tree by codegen/hostgen/where.py, one line per
// file, "KIND PATH[:LINE] [NAME]" with KIND declaration, definition,
// descriptor, procedure or test.

#include <cstddef>

struct HandlerFiles {
    const char* name;
    const char* files;
};
extern const HandlerFiles kHandlerFiles[];
extern const size_t kHandlerFilesCount;
