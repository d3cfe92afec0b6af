// Files the server reads that others may have written: the client-encryption
// key file, a console package's description (BinaryInfo.xml), a migration
// question file (read whole, then into one questions document by the
// database's HJMReadQuestionFileXML) and a job's report of failed items
// (written by the reporting library from the items the job recorded, then
// read back line by line by the failed-items request), each from arbitrary
// bytes. The key file gives two keys of lower-case hexadecimal digits
// exactly as stored, or none; the description its files or a refusal; the
// question file its questions or a failure; the report its items in a
// response that is well-formed XML (told by the tests' strict check) and
// decodes, whatever bytes they hold, the report removed.
//
// Input: a byte choosing the file, then its bytes (for the report, the one
// failed item the job recorded).

#include "framework/HostInterface.h"
#include "fuzz/FuzzDatabase.h"
#include "msg/App.h"
#include "msg/UpdatePatches.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/net/MessageInfo.h"
#include "platform/serverdb/ServerProcedures.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/WellFormedXml.h"

#include <sys/stat.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    std::ifstream file(path, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(file), {});
    if (!file || content != bytes) std::abort();
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    std::unique_ptr<DbResult> questions;
    if (ServerProcedures::run(*connection, "hjmreadquestionfilexml", {DbValue("cs2"), DbValue(content)}, &questions,
                              &error) == 0)
        while (questions->next() == 0) {}
}

// Job 900 of the seeded subclient, reported into the Reports folder of the
// home the local settings name.
const std::string& reportsFolder() {
    static const std::string folder = [] {
        openFuzzDatabase();
        const std::string home = fuzzFolder() + "/home";
        std::filesystem::create_directories(home + "/Reports");
        const std::string settings = fuzzFolder() + "/platform.ini";
        std::ofstream(settings) << "[Base]\ndOMBRELHOME = " << home << "\n";
        KZPlatformInfo::setSettingsFile(settings);
        std::string error;
        if (dbExecute(nullptr,
                      "INSERT INTO JMBkpStats (jobId, halvornId, appId, appType) "
                      "SELECT 900, 2, id, appTypeId FROM APP_Application ORDER BY id LIMIT 1",
                      {}, &error) != 0)
            std::abort();
        return home + "/Reports";
    }();
    return folder;
}

void readJobReport(const std::string& bytes) {
    const std::string& folder = reportsFolder();
    std::string error;
    if (dbExecute(nullptr, "DELETE FROM JMFailedItems", {}, &error) != 0 ||
        dbExecute(nullptr, "INSERT INTO JMFailedItems (jobId, seq, item) VALUES (900, 1, ?1)", {DbValue(bytes)},
                  &error) != 0)
        std::abort();
    App::GetFailedItemRequest request;
    request.setint64(App::GetFailedItemRequestFields::jobId, 900);
    std::string xml;
    if (request.serialize(xml, false) != 0) std::abort();
    MessageInfo info;
    info.userId = 1;
    long result = 0;
    if (callXmlHandler("onMsgGetFailedItemRequest", &info, xml, result) != CallStatus::Done || result != 0)
        std::abort();
    // The encoder writes U+FFFD for what XML cannot hold.
    App::GetFailedItemResponse response;
    if (!xmlFault(xml).empty() || response.unserialize(xml) != 0 ||
        response.getint64(App::GetFailedItemResponseFields::errorCode) != 0 || !std::filesystem::is_empty(folder))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: readKeyFile(bytes); break;
    case 1: readPackageDescription(bytes); break;
    case 2: readQuestionFile(bytes); break;
    default: readJobReport(bytes);
    }
    return 0;
}
