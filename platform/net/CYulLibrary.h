#pragma once
// Shared libraries loaded at run time, only from the library folder of the
// local settings (`[Base] dLIBDIR`): a library named N is the file libN.so
// there. A name that is not a plain word is refused, so no request can make
// the process load a file of its choosing.

#include "platform/base/CYulError.h"

#include <string>

class CYulLibrary {
public:
    explicit CYulLibrary(bool unloadOnDestruction = true) : m_unloadOnDestruction(unloadOnDestruction) {}
    ~CYulLibrary();
    CYulLibrary(const CYulLibrary&) = delete;
    CYulLibrary& operator=(const CYulLibrary&) = delete;

    CYulError Load(const std::string& name, bool localSymbols);
    // Loads the file at `file`, a path the caller built from the settings
    // (never from a request).
    CYulError LoadFile(const std::string& file, bool localSymbols);
    // The file of the library named `name`: libNAME.so in the library folder;
    // empty when the name is not a plain word or no folder is set.
    std::string GetLibraryNameForName(const std::string& name) const;
    // The address of the entry `name` of the loaded library.
    CYulError GetAddress(const std::string& name, void*& address);
    void Unload();

private:
    void* m_handle = nullptr;
    bool m_unloadOnDestruction;
};
