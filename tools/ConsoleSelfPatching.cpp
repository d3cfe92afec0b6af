// The console's self-patching road: which of its files differ from the
// console package of the software cache and which maintenance-pack files it
// lacks, then those files streamed to it by name.

#include "framework/PathConfinement.h"
#include "framework/XmlCall.h"
#include "framework/XmlMessageHandler.h"
#include "msg/EVGui.h"
#include "msg/UpdatePatches.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tools/ConsoleUpdates.h"
#include "tools/ToolsHandlers.h"

#include <strings.h>
#include <sys/stat.h>
#include <cctype>
#include <unordered_map>

namespace {

constexpr char kPatchingTag[] = "long int EvAppMgr::onGUIPatchingRequest(MessageInfo*, std::string&)";
constexpr char kDownloadTag[] =
    "long int EvAppMgr::onDowloadGUIPatchesRequest(MessageInfo*, std::string&, XmlMessageHandler&)";
constexpr char kUpdatesTag[] =
    "long int EvAppMgr::compute_updateFiles_for_GUIPatching(const std::vector<std::__cxx11::basic_string<char> >&, "
    "int, std::vector<std::__cxx11::basic_string<char> >&, int, bool)";
constexpr char kSendTag[] = "long int EvAppMgr::send_file(std::string, std::string, XmlMessageHandler&)";
constexpr char kVersionTag[] = "bool EvAppMgr::get_version_info(std::string&, std::string&)";

// The handlers answer outside a frame of their own: the comparison always
// with its answer, the download on the stream; the frames only carry the
// envelope to the decoding.
constexpr auto kPatching =
    XmlFrame::console(kPatchingTag)
        .lines(kDefaultLines.withEncode("Error [%d] returned from EVGui::GUIPatchingResp::serialize."));
constexpr auto kDownload = XmlFrame::console(kDownloadTag);
constexpr auto kUpdateRequest = consoleUpdateRequest();

constexpr char kGate[] = "bEnableGUISelfPatching";
constexpr char kServerTransactionKey[] = "UpdateBinTran";
constexpr char kMaintenancePackKey[] = "~/UpdateBinTran";

// Update files selected without the maintenance-pack marker.
constexpr const char* kInstallerFiles[] = {"InstallUpdates.exe",      "KZSimpleDBConnObject.dll",
                                           "GUIUpdateInstaller.bat",  "kz_xerces-c_2_6.dll",
                                           "InstallFileCheckSum.xml", "InstallFileCheckSum.xml.description"};
constexpr const char* kPayloadMarkers[] = {"/BinaryPayload/", "/Config/"};
// Requested names holding one of these are not sent.
constexpr const char* kExcluded[] = {"ThirdParty/DotNetFramework"};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The leading decimal number of a text; 0 when it does not begin with a digit.
long long leadingNumber(const std::string& text) {
    long long number = 0;
    for (size_t k = 0; k < text.size() && k < 18 && std::isdigit(static_cast<unsigned char>(text[k])); ++k)
        number = number * 10 + (text[k] - '0');
    return number;
}

// The server's transaction number: the part after the first "_", or the whole text.
long long serverTransaction(const std::string& text) {
    const size_t underscore = text.find('_');
    return leadingNumber(underscore == std::string::npos ? text : text.substr(underscore + 1));
}

// The console's level: the part of its version after the last ".", or the whole text.
long long consoleLevel(const std::string& version) {
    const size_t dot = version.rfind('.');
    return leadingNumber(dot == std::string::npos ? version : version.substr(dot + 1));
}

// A requested name that reaches outside the cache folder: absolute, holding
// a ".." component, or leading through a link to a place outside it.
bool outsideCache(const std::string& folder, const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return true;
    if (("/" + name + "/").find("/../") != std::string::npos) return true;
    return pathInside(folder + "/" + name, {folder}).empty();
}

bool gateOpen() {
    std::string value;
    if (KZGlobalParam().getProperty(kGate, value) != 0) {
        EvDebug::DebugLvl(kPatchingTag, 2, "%s", "GUI self patching is disabled");
        return false;
    }
    EvDebug::DebugLvl(kPatchingTag, 2, "The value of key bEnableGUISelfPatching is %s", value.c_str());
    if (strcasecmp(value.c_str(), "true") == 0) return true;
    EvDebug::DebugLvl(kPatchingTag, 2, "%s", "GUI self patching is disabled");
    return false;
}

}  // namespace

bool ToolsHandlers::get_version_info(std::string& version, std::string& transaction) {
    KZPlatformInfo settings;
    if (!settings.getString("", "sProductVersion", version)) {
        EvDebug::DebugLvl(kVersionTag, 1, "%s", "Failed to get Product version from the registry.");
        return false;
    }
    if (!settings.getString(kServerTransactionKey, "SP_Transaction", transaction)) {
        EvDebug::DebugLvl(kVersionTag, 1, "%s", "Failed to get transaction Id from the registry.");
        return false;
    }
    EvDebug::DebugLvl(kVersionTag, 2, "Version is %s and Transaction Id is %s", version.c_str(), transaction.c_str());
    return true;
}

bool ToolsHandlers::getGUI_patches(int& level) {
    level = 0;
    std::string transaction;
    if (!KZPlatformInfo().getString(kMaintenancePackKey, "UP_Transaction", transaction)) return true;
    const size_t underscore = transaction.find('_');
    if (underscore != std::string::npos && underscore > 0)
        level = static_cast<int>(leadingNumber(transaction.substr(0, underscore)));
    return true;
}

bool ToolsHandlers::is_new_oq_updates_to_send(const std::vector<std::string>&) {
    EvDebug::DebugLvl("bool EvAppMgr::is_new_oq_updates_to_send", 2, "%s", "No GUI Patches installed on OQ");
    return false;
}

long ToolsHandlers::getCacheFolder(std::string& folder, int osType) {
    return getPatchRootDir(osType, folder, "", true);
}

bool ToolsHandlers::compile_file_list_based_on_checkSum(const std::vector<EVGui::ClientFileInfo>& consoleFiles,
                                                        const std::vector<UpdatePatches::BinaryV11>& packageFiles,
                                                        std::vector<std::string>& fetch,
                                                        std::vector<std::string>& remove) {
    std::unordered_map<std::string, std::string> console;
    for (const EVGui::ClientFileInfo& file : consoleFiles)
        console.emplace(file.getstring(EVGui::ClientFileInfoFields::fileName),
                        file.getstring(EVGui::ClientFileInfoFields::checksum));
    for (const UpdatePatches::BinaryV11& file : packageFiles) {
        const std::string name = file.getstring(UpdatePatches::BinaryV11Fields::fileName);
        const auto held = console.find(name);
        if (held == console.end()) {
            fetch.push_back(name);
            continue;
        }
        if (held->second != file.getstring(UpdatePatches::BinaryV11Fields::checksum)) {
            fetch.push_back(name);
            remove.push_back(name);
        }
        console.erase(held);
    }
    for (const auto& [name, checksum] : console) remove.push_back(name);
    return true;
}

long ToolsHandlers::compute_updateFiles_for_GUIPatching(const std::vector<std::string>&, int osType,
                                                        std::vector<std::string>& fetch, int consoleLevel,
                                                        bool serverIsNewer) {
    int level = 0;
    getGUI_patches(level);
    if (serverIsNewer && level == 0) {
        EvDebug::DebugLvl(kUpdatesTag, 2, "%s", "Higher media with no maintenance pack is installed on OQ.");
        return 0;
    }
    if (!serverIsNewer && consoleLevel >= level) {
        EvDebug::DebugLvl(kUpdatesTag, 2, "%s",
                          "No new maintenance pack in OQ to send. All maintenance packs are either installed on "
                          "client or OQ has no updates");
        return 0;
    }
    const std::string marker = "CU" + std::to_string(level);
    const std::string prefix = std::string("BinaryPayload") + (osType == 1 ? "32" : "") + "/" + "LooseUpdates";
    std::string folder;
    if (const long failed = getPatchRootDir(osType, folder, "", false)) return failed;
    std::vector<std::string> names;
    std::string errorText;
    if (!CKZPatchesUpdateDBServer().GetGUIJarUpdates(folder, osType, names, errorText)) {
        EvDebug::Error(kUpdatesTag, "Error: Failed to compute update files for GUI. Error: [%s]", errorText.c_str());
        return -1;
    }
    std::vector<std::string> candidates;
    bool payload = false;
    for (const std::string& name : names) {
        bool selected = contains(name, marker.c_str());
        for (const char* installer : kInstallerFiles) selected = selected || contains(name, installer);
        if (!selected) continue;
        for (const char* payloadMarker : kPayloadMarkers) payload = payload || contains(name, payloadMarker);
        candidates.push_back(prefix + "/" + name);
    }
    if (payload) fetch.insert(fetch.end(), candidates.begin(), candidates.end());
    return 0;
}

// The file is opened through the cache folder as it was checked; one whose
// entry is found but that is not opened (not a regular file, a link) is a
// file that could not be read.
long ToolsHandlers::send_file(std::string name, std::string folder, XmlMessageHandler& channel) {
    const std::string path = folder + "/" + name;
    const FileStreamFailure failure{kSendTag, 1, true};
    const ConfinedFile file = openInside(path, {folder}, FileUse::read);
    if (!file.isOpen()) {
        struct stat entry {};
        if (::stat(path.c_str(), &entry) != 0)
            streamLookupFailed(failure, path, errno);
        else
            streamUnreadable(failure, path);
        return failure.code;
    }
    return streamOpenPatchFile(channel, file.descriptor(), file.facts(), path, name, failure);
}

long ToolsHandlers::onGUIPatchingRequest(MessageInfo* info, std::string& xml) {
    namespace Version = EVGui::GPVersionInfoFields;
    EVGui::GUIPatchingResp answer;
    EVGui::GPVersionInfo serverVersion;
    std::vector<std::string> fetch, remove;
    const auto compareWith = [&](EVGui::GUIPatchingReq& request) {
        std::vector<EVGui::ClientFileInfo> consoleFiles;
        if (auto* files = request.getObjectAccessor<EVGui::GPFiles>(false, EVGui::GUIPatchingReqFields::files))
            if (auto* listed = files->getlistobject<EVGui::ClientFileInfo>(EVGui::GPFilesFields::files, false))
                consoleFiles = *listed;
        auto* console = request.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GUIPatchingReqFields::versionInfo);
        const long long consoleTransaction =
            console->isSet(Version::transaction) ? leadingNumber(console->getstring(Version::transaction)) : 0;
        const int level = static_cast<int>(consoleLevel(console->getstring(Version::version)));
        const int osType = static_cast<int>(console->getint64(Version::osType));
        std::string version, transaction;
        if (!get_version_info(version, transaction)) {
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Failed to get version information");
            return;
        }
        serverVersion.setstring(Version::version, version);
        serverVersion.setstring(Version::transaction, transaction);
        const long long server = serverTransaction(transaction);
        const bool serverIsNewer = server > consoleTransaction;
        std::string folder;
        if (getCacheFolder(folder, osType) != 0) {
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Failed to get Rarazize Patch Directory Location");
            return;
        }
        if (server == 0 || folder.find(transaction) == std::string::npos) {
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Failed to get Rarazize Cache Directory");
            return;
        }
        EvDebug::DebugLvl(kPatchingTag, 2, "The BinaryInfo.xml is located at [%s]", folder.c_str());
        EvDebug::DebugLvl(kPatchingTag, 1, "%s", "Fetching DVD Files for GUI");
        std::vector<UpdatePatches::BinaryV11> packageFiles;
        if (!CKZPatchesUpdateDBServer().GetGUIPackageFiles(folder, osType, packageFiles)) {
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Failed to get GUI Package files from Software Cache");
            return;
        }
        EvDebug::DebugLvl(kPatchingTag, 1, "%s", "Computing final DVD file list based on checksum");
        compile_file_list_based_on_checkSum(consoleFiles, packageFiles, fetch, remove);
        EvDebug::DebugLvl(kPatchingTag, 1, "%s", "Fetching Update Files for GUI if any");
        if (compute_updateFiles_for_GUIPatching({}, osType, fetch, level, serverIsNewer) != 0)
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Error occurred while computing update files for GUI Patching");
    };
    const auto compare = [&]() {
        if (!gateOpen()) return;
        EVGui::GUIPatchingReq request;
        if (runXmlFrame(kUpdateRequest, nullptr, xml, &request, [&](XmlCall&) {
                compareWith(request);
                return 0L;
            }) != 0)
            EvDebug::DebugLvl(kPatchingTag, 0, "%s", "Failed to unserialize XML");
    };
    return runXmlFrame(kPatching, info, xml, nullptr, [&](XmlCall& call) {
        compare();
        EvDebug::DebugLvl(kPatchingTag, 1, "%s", "Exiting GUI Patching request");
        answer.setliststring(EVGui::GUIPatchingRespFields::fetchList, fetch);
        answer.setliststring(EVGui::GUIPatchingRespFields::removeList, remove);
        answer.setObjectAccessor(EVGui::GUIPatchingRespFields::versionInfo, serverVersion);
        return call.respond(answer);
    });
}

long ToolsHandlers::onDowloadGUIPatchesRequest(MessageInfo* info, std::string& xml, XmlMessageHandler& channel) {
    long result = 0;
    const auto streamFiles = [&](EVGui::GPDownloadReq& request) {
        // The stream is the answer: the request does not stay behind as one.
        xml.clear();
        std::string folder;
        const auto* version =
            request.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GPDownloadReqFields::versionInfo);
        if ((result =
                 getCacheFolder(folder, static_cast<int>(version->getint64(EVGui::GPVersionInfoFields::osType))))) {
            EvDebug::DebugLvl(kDownloadTag, 0, "%s", "Failed to get Rarazize Patch Directory Location");
            return;
        }
        const std::vector<std::string>* names = request.getliststring(EVGui::GPDownloadReqFields::files, false);
        for (size_t k = 0; names && k < names->size(); ++k) {
            const std::string& name = (*names)[k];
            bool excluded = false;
            for (const char* entry : kExcluded) excluded = excluded || contains(name, entry);
            if (excluded) {
                EvDebug::DebugLvl(kDownloadTag, 2, "Excluding file %s from sending", name.c_str());
                continue;
            }
            const bool outside = outsideCache(folder, name);
            if (outside) EvDebug::Error(kDownloadTag, "The file %s is not inside the software cache.", name.c_str());
            if (outside || send_file(name, folder, channel) != 0) {
                EvDebug::DebugLvl(kDownloadTag, 0, "Failed to send file %s. Exiting GUI Patching", name.c_str());
                result = 1;
                return;
            }
            EvDebug::DebugLvl(kDownloadTag, 2, "Successfully sent file [%s]", name.c_str());
        }
    };
    runXmlFrame(kDownload, info, xml, nullptr, [&](XmlCall&) -> long {
        EVGui::GPDownloadReq request;
        if (const long failed = runXmlFrame(kUpdateRequest, nullptr, xml, &request, [&](XmlCall&) {
                streamFiles(request);
                return 0L;
            }))
            result = failed;
        return 0;
    });
    return result;
}
