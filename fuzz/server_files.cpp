// Files the server reads that others may have written: the client-encryption
// key file, a console package's description (BinaryInfo.xml) and a
// migration question file (read whole, then into one questions document by
// the database's HJMReadQuestionFileXML), each read from arbitrary bytes.
// The key file gives two keys of lower-case hexadecimal digits exactly as
// stored, or none; the description its files or a refusal; the question
// file its questions or a failure.
//
// Input: a byte choosing the file, then its bytes.

#include "fuzz/FuzzDatabase.h"
#include "halvorn/migration/MigrationFileText.h"
#include "msg/UpdatePatches.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/serverdb/ServerProcedures.h"

#include <sys/stat.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

void readQuestionFile(const std::string& bytes) {
    openFuzzDatabase();
    const std::string path = fuzzFolder() + "/cs2_far_Questions.xml";
    write(path, bytes);
    std::string content, error;
    if (!readWholeFile(path, content) || content != bytes) std::abort();
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    std::unique_ptr<DbResult> questions;
    if (ServerProcedures::run(*connection, "hjmreadquestionfilexml", {DbValue("cs2"), DbValue(content)}, &questions,
                              &error) == 0)
        while (questions->next() == 0) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: readKeyFile(bytes); break;
    case 1: readPackageDescription(bytes); break;
    default: readQuestionFile(bytes);
    }
    return 0;
}
