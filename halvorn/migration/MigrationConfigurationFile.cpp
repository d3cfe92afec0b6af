// The Halvorn's configuration tree (the database's HJMGetOQTreeXML) saved
// into a file of the console's naming, and such a file read back whole.
//
// The files are written and read as the server process, so both ask the
// caller to manage this Halvorn, and a file is saved and loaded only inside
// the default export or import folder (the path resolved first, the file
// then opened through the folder as checked: framework/PathConfinement.h); a
// saved file is created with mode 0600. Codes: 0 success, 1 a path outside
// those folders, a path that does not exist or a file that cannot be opened
// (not a regular file), created or written, else a decoding error or a database status.

#include "framework/CentralServerRight.h"
#include "framework/PathConfinement.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "msg/App.h"
#include "msg/EVGui.h"

#include "Db/Proc/HJMGetOQTreeXML.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/base/FXPath.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kSaveTag = "EvAppMgr::onMsgSaveConfigurationFile";
constexpr const char* kLoadTag = "EvAppMgr::onMsgLoadConfigurationFile";
constexpr long kFileFailed = 1;

int loadAnswer(long code, const std::string&, std::string& xml) {
    App::LoadHalvornConfigurationFileResp response;
    response.setint64(App::LoadHalvornConfigurationFileRespFields::resultCode, code);
    return response.serialize(xml);
}

// A request that does not decode is answered with the decoder's code, its
// rights checked first.
constexpr auto kSaveFile =
    XmlFrame::ownResponse(kSaveTag, encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem)
        .rights(mayManageCentralServer)
        .decodesOnCall()
        .lines(kDefaultLines.withDecode("Failed to unserialize SaveHalvornConfigurationToFileReq message error[%d]"))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});
constexpr auto kLoadFile =
    XmlFrame::ownResponse(kLoadTag, loadAnswer)
        .sets(App::RegisterSubsystem)
        .rights(mayManageCentralServer)
        .decodesOnCall()
        .lines(kDefaultLines
                   .withDecode("Failed to unserialize xml message App::LoadHalvornConfigurationFileReq errorCode [%d]")
                   .withEncode("Failed to serialize xml message App::LoadHalvornConfigurationFileResp "
                               "errorCode [%d]"))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

std::string filePathOf(FkMessageBase& request, const FkField& file) {
    const auto* record = request.getObjectAccessor<App::Record19>(false, file);
    return record ? record->getstring(App::Record19Fields::path) : std::string();
}

// The default export and import folders, those that are set.
std::vector<std::string> migrationFolders() {
    std::vector<std::string> folders;
    KZGlobalParam settings;
    for (const char* name : {HJM_EXPORT_DEFAULT_PATH, HJM_IMPORT_DEFAULT_PATH}) {
        std::string folder;
        if (settings.get(name, folder) == 0) folders.push_back(folder);
    }
    return folders;
}

// The configuration tree for `treeRequest`: 0, or the database status.
long configurationTree(const std::string& treeRequest, std::string& tree) {
    EVGui::getHJMHalvornInfoReq request;
    request.setstring(EVGui::getHJMHalvornInfoReqFields::text, treeRequest);
    request.setint64(EVGui::getHJMHalvornInfoReqFields::flags, 0);
    std::string requestXml;
    if (const int rc = request.serialize(requestXml)) return rc;
    SprocWrapper<HJMGetOQTreeXML, HJMGetOQTreeXML_t> read(kSaveTag, nullptr);
    read.getCursor()->SetAdminAccess();
    read.getCursor()->setValues(requestXml.c_str());
    if (const int status = getOneRow(read.getCursor(), false, -1, 0)) {
        EvDebug::Error(kSaveTag, "%s", "Failed to read from proc HJMGetOQTreeXML");
        return status;
    }
    const char* text = read.getDataPtr()->r_xml;
    tree = text ? text : "";
    return 0;
}

long saveTree(App::SaveHalvornConfigurationToFileReq& request) {
    namespace Req = App::SaveHalvornConfigurationToFileReqFields;
    std::string tree;
    if (const long status = configurationTree(request.getstring(Req::treeRequest), tree)) return status;
    const std::string path = filePathOf(request, Req::file);
    ConfinedFile file = openInside(path, migrationFolders(), FileUse::replace, 0600);
    if (!file.isOpen()) {
        EvDebug::Error(kSaveTag, "Failed to create configuration file [%s]", path.c_str());
        return kFileFailed;
    }
    if (!file.writeAndClose(tree)) {
        EvDebug::Error(kSaveTag, "Failed to write configuration file [%s]", path.c_str());
        return kFileFailed;
    }
    return 0;
}

long loadTree(App::LoadHalvornConfigurationFileReq& request, std::string& content) {
    const std::string path = filePathOf(request, App::LoadHalvornConfigurationFileReqFields::file);
    const std::vector<std::string> folders = migrationFolders();
    const std::string source = pathInside(path, folders);
    if (source.empty() || !FXPath::DoesPathExist(source)) {
        EvDebug::Error(kLoadTag, "Invalid config file path [%s], error Code [%d]", path.c_str(),
                       static_cast<int>(kFileFailed));
        return kFileFailed;
    }
    ConfinedFile file = openInside(source, folders, FileUse::read);
    if (!file.isOpen() || !file.readAll(content)) {
        EvDebug::Error(kLoadTag, "Failed to open configuration file [%s]", path.c_str());
        content.clear();
        return kFileFailed;
    }
    return 0;
}

}  // namespace

int HalvornMigrationHandlers::onMsgSaveConfigurationFile(MessageInfo* info, std::string& xml) {
    long code = kFileFailed;
    App::SaveHalvornConfigurationToFileReq request;
    runXmlFrame(kSaveFile, info, xml, &request, [&](XmlCall& call) -> long {
        code = call.decode();
        if (code == 0) code = saveTree(request);
        return code ? call.answerFailure(code, std::string()) : call.respondGeneric();
    });
    return static_cast<int>(code);
}

int HalvornMigrationHandlers::onMsgLoadConfigurationFile(MessageInfo* info, std::string& xml) {
    int encoded = 0;
    App::LoadHalvornConfigurationFileReq request;
    runXmlFrame(kLoadFile, info, xml, &request, [&](XmlCall& call) -> long {
        App::LoadHalvornConfigurationFileResp response;
        std::string content;
        long code = call.decode();
        if (code == 0) code = loadTree(request, content);
        response.setint64(App::LoadHalvornConfigurationFileRespFields::resultCode, code);
        if (code == 0) response.setstring(App::LoadHalvornConfigurationFileRespFields::content, content);
        encoded = static_cast<int>(call.respond(response));
        return encoded;
    });
    return encoded;
}
