#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// appmgr-host init [--db PATH]: creates the server database when missing.
int initCommand(int argc, char** argv) {
    const char* path = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) path = argv[++i];
        else {
            std::fprintf(stderr, "appmgr-host: init takes [--db PATH]\n");
            return 2;
        }
    }
    void* library = dlopen(APPMGR_LIBRARY_PATH, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        std::fprintf(stderr, "appmgr-host: %s\n", dlerror());
        return 1;
    }
    using OpenServerDb = int (*)(const char*, char*, unsigned long);
    auto open = reinterpret_cast<OpenServerDb>(dlsym(library, "EvAppMgrOpenServerDb"));
    if (!open) {
        std::fprintf(stderr, "appmgr-host: %s\n", dlerror());
        return 1;
    }
    char error[1024] = "";
    if (open(path, error, sizeof error) != 0) {
        std::fprintf(stderr, "appmgr-host: cannot create the server database: %s\n", error);
        return 1;
    }
    std::printf("server database ready\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::printf("usage: appmgr-host COMMAND\n  init [--db PATH]   create the server database (default KZ_DB_PATH or var/halvorn.db)\n");
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "init") == 0) return initCommand(argc, argv);
    std::fprintf(stderr, "appmgr-host: unknown command '%s'\n", argv[1]);
    return 2;
}
