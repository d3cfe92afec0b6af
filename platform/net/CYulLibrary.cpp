#include "platform/net/CYulLibrary.h"

#include "platform/settings/KZPlatformInfo.h"

#include <dlfcn.h>

#include <cctype>
#include <filesystem>

namespace {

constexpr unsigned int kLibraryError = 0x8007007E;  // the module was not found

CYulError failure(const char* function, std::string text) {
    return CYulError(kLibraryError, FXCodeLocation(__FILE__, function, __LINE__), std::move(text));
}

bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

CYulLibrary::~CYulLibrary() {
    if (m_unloadOnDestruction) Unload();
}

std::string CYulLibrary::GetLibraryNameForName(const std::string& name) const {
    std::string folder;
    if (!isPlainName(name) || !KZPlatformInfo().getString("Base", "dLIBDIR", folder) || folder.empty()) return {};
    return (std::filesystem::path(folder) / ("lib" + name + ".so")).string();
}

CYulError CYulLibrary::Load(const std::string& name, bool localSymbols) {
    Unload();
    if (!isPlainName(name)) return failure("Load", "the library name '" + name + "' is not a plain name");
    const std::string file = GetLibraryNameForName(name);
    if (file.empty()) return failure("Load", "no library folder is set ([Base] dLIBDIR)");
    return LoadFile(file, localSymbols);
}

CYulError CYulLibrary::LoadFile(const std::string& file, bool localSymbols) {
    Unload();
    m_handle = dlopen(file.c_str(), RTLD_NOW | (localSymbols ? RTLD_LOCAL : RTLD_GLOBAL));
    if (!m_handle) {
        const char* reason = dlerror();
        return failure("Load", reason ? reason : "cannot load " + file);
    }
    return CYulError::Success();
}

CYulError CYulLibrary::GetAddress(const std::string& name, void*& address) {
    address = nullptr;
    if (!m_handle) return failure("GetAddress", "no library is loaded");
    dlerror();
    address = dlsym(m_handle, name.c_str());
    if (!address) {
        const char* reason = dlerror();
        return failure("GetAddress", reason ? reason : "no entry " + name);
    }
    return CYulError::Success();
}

void CYulLibrary::Unload() {
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
}
