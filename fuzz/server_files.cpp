// Files the server reads that others may have written: the client-encryption
// key file and a console package's description (BinaryInfo.xml), each read
// from arbitrary bytes. The key file gives two keys of lower-case
// hexadecimal digits exactly as stored, or none; the description its files
// or a refusal.
//
// Input: a byte choosing the file, then its bytes.

#include "fuzz/FuzzDatabase.h"
#include "msg/UpdatePatches.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/entity/install/SoftwareInstallation.h"

#include <sys/stat.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(path.c_str(), 0600);
}

void readKeyFile(const std::string& bytes) {
    static const std::string folder = fuzzFolder() + "/built-in-keys";
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    write(folder + "/client-encryption.key", bytes);
    KzcBuiltInKeys keys(folder);
    if (!keys.load()) return;
    if (bytes.size() != 2 * KzcBuiltInKeys::kKeyLength || bytes != keys.bpfKey() + keys.sfKey() ||
        bytes.find_first_not_of("0123456789abcdef") != std::string::npos)
        std::abort();
}

void readPackageDescription(const std::string& bytes) {
    static const std::string folder = fuzzFolder() + "/console-package";
    std::filesystem::create_directories(folder);
    write(folder + "/BinaryInfo.xml", bytes);
    std::vector<UpdatePatches::BinaryV11> files;
    CKZPatchesUpdateDBServer().GetGUIPackageFiles(folder, 9, files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        readKeyFile(bytes);
    else
        readPackageDescription(bytes);
    return 0;
}
