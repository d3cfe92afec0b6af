// The search server's configuration files: fetched from the index server
// (the server's own client copies its local file), handed to it, and read
// or written in the request's working folder.

#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/search/ReportsSearchHandlers.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

constexpr unsigned long kServerClient = 2;
constexpr unsigned long kAskForFile = 0x09000309;
constexpr int kAttachSeconds = 120, kNoLimit = -1;
constexpr size_t kLongestName = 1023;  // the request's name buffer, with its NUL

// What the index server is asked for, as it lies in memory: the file name,
// then fields whose meaning belongs to the client's library (sent as 1, 0, 1
// and zeros).
struct SolrFileRequest {
    char fileName[kLongestName + 1] = {};
    char secondName[1024] = {};
    uint64_t reserved = 0;
    int32_t first = 1, second = 0, third = 1;
    char text[1024] = {};
    uint32_t padding = 0;  // named, so that it goes out as zeros too
    uint64_t tail[3] = {};
};
static_assert(sizeof(SolrFileRequest) == 3120, "the file request is 3,120 bytes");

// The library the attach starts on the client.
kzsExecuteRemoteDllType installClientLibrary() {
    kzsExecuteRemoteDllType library;
    std::strcpy(library.libraryName, "sLNKZINSTALLCLIENT");
    std::strcpy(library.entryName, "sLPKZINSTALLCLIENT");
    return library;
}

bool fitsTheRequest(const char* tag, const std::string& what, const std::string& text) {
    if (text.size() <= kLongestName) return true;
    EvDebug::DebugLvl(tag, 3, "The %s [%.64s...] is longer than %zu characters.", what.c_str(), text.c_str(),
                      kLongestName);
    return false;
}

// A request without a working folder has nowhere to put a file.
bool hasFolder(const char* tag, const std::string& folder) {
    if (!folder.empty()) return true;
    EvDebug::DebugLvl(tag, 3, "No working folder in the server's temporary directory.");
    return false;
}

bool focusSet(KZPlatformInfo& settings) { return settings.setFocus(KZPI_Focus::getFocus()) != 0; }

// The server's own client: its local file under the search server's
// install directory, read through `settings` in the process's focus.
bool copyLocalFile(const char* tag, const KZPlatformInfo& settings, const std::string& fileName,
                   const std::string& folder) {
    const std::string key = "Machines\\" + settings.getPhysicalMachine() +
                            (fileName == "solrconfig_43.xml" ? "\\MultiLingualSearchEngine" : "\\SearchServer");
    std::string installDir, source;
    if (settings.getString(key.c_str(), "sInstallDir", installDir)) source = installDir + "/solr/conf/" + fileName;
    const std::string destination = folder + "/" + fileName;
    if (!fitsTheRequest(tag, "source path", source) || !fitsTheRequest(tag, "destination path", destination))
        return false;
    std::error_code error;
    if (source.empty()) error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (!error)
        std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        EvDebug::DebugLvl(tag, 3, "Failed to copy file [%s], Error=[%s]", source.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// A session to the index server's install-client library; false, with the
// error logged, when it cannot be attached.
bool attachToClient(const char* tag, CKzNetwork& network, const std::string& host, const char* failureLine) {
    CYulError attached = network.Attach_RemoteDLL(host, installClientLibrary(), KZPlatformInfo().getLocalMachineName(),
                                                  kAttachSeconds, 0);
    if (attached.IsError()) {
        EvDebug::DebugLvl(tag, 7, failureLine, attached.AsString().c_str());
        return false;
    }
    KZPlatformInfo settings;
    return focusSet(settings);
}

bool clientHost(unsigned long clientId, std::string& host) {
    return KZClient(clientId).getNetworkHostnameMangled(host, nullptr) == 0;
}

void disconnect(CKzNetwork& network) {
    bool noData = false;
    network.Disconnect(kAttachSeconds, noData);
}

const char* outcome(bool succeeded) { return succeeded ? "Success" : "Failed"; }

}  // namespace

bool ReportsSearchHandlers::getSolrConfigFile(unsigned long clientId, std::string fileName, const std::string& folder) {
    constexpr const char* tag = "getSolrConfigFile";
    EvDebug::DebugLvl(tag, 7, "Get Solr Configuration XML [%s] from client: %lu", fileName.c_str(), clientId);
    if (!fitsTheRequest(tag, "file name", fileName) || !hasFolder(tag, folder)) return false;
    if (clientId == kServerClient) {
        KZPlatformInfo settings;
        if (!focusSet(settings)) return false;  // without the final line
        const bool copied = copyLocalFile(tag, settings, fileName, folder);
        EvDebug::DebugLvl(tag, 7, "get Solr Configuration XML from client: %s", outcome(copied));
        return copied;
    }
    std::string host;
    if (!clientHost(clientId, host)) {
        EvDebug::DebugLvl(tag, 3, "Failed to get Network mangled Hostname for client: %lu", clientId);
        EvDebug::DebugLvl(tag, 7, "get Solr Configuration XML from client: %s", outcome(false));
        return false;
    }
    CKzNetwork network;
    bool fetched = attachToClient(tag, network, host, "Failed to connect to the remote machine. Error :[%s]");
    if (fetched) {
        SolrFileRequest request;
        std::memcpy(request.fileName, fileName.data(), fileName.size());
        kzsDatabuf_v2 data;
        data.setExternalBuffer(&request, sizeof request);
        bool timedOut = false;
        // The receive is tried even when the ask fails.
        if (CYulError sent = network.SendXDRMessage(kAskForFile, &data, 0, kNoLimit, timedOut); sent.IsError()) {
            EvDebug::DebugLvl(tag, 7, "CKzNetwork::SendXDRMessage() returned error %s", sent.AsString().c_str());
            fetched = false;
        }
        kzsFilexferRequest transfer;
        transfer.directory = folder;
        transfer.fileName = fileName;
        if (CYulError received = network.PutFileResponse(false, transfer, host, kNoLimit, timedOut);
            received.IsError()) {
            EvDebug::DebugLvl(tag, 7, "CKzNetwork::PutFileResponse() returned error %s", received.AsString().c_str());
            fetched = false;
        }
    }
    disconnect(network);
    EvDebug::DebugLvl(tag, 7, "get Solr Configuration XML from client: %s", outcome(fetched));
    return fetched;
}

bool ReportsSearchHandlers::updateSolrConfigFileOnClient(unsigned long clientId, std::string fileName,
                                                         const std::string& folder) {
    constexpr const char* tag = "updateSolrConfigFileOnClient";
    EvDebug::DebugLvl(tag, 7, "Going to update Solr Configuration file on clientId [%ld]", static_cast<long>(clientId));
    std::string host;
    bool pushed = fitsTheRequest(tag, "file name", fileName) && hasFolder(tag, folder);
    if (pushed && !clientHost(clientId, host)) {
        EvDebug::DebugLvl(tag, 3, "Failed to get Network mangled Hostname for clientId [%ld]",
                          static_cast<long>(clientId));
        pushed = false;
    }
    if (pushed) {
        CKzNetwork network;
        pushed = attachToClient(tag, network, host, "Failed to connect to the remote machine %s");
        if (pushed) {
            kzsFilexferRequest transfer;
            transfer.fileName = fileName;
            bool timedOut = false;
            if (CYulError sent = network.PutFileRequest(folder, transfer, kNoLimit, timedOut); sent.IsError()) {
                EvDebug::DebugLvl(tag, 7, "CKzNetwork::PutFileRequest() returned error %s", sent.AsString().c_str());
                pushed = false;
            }
        }
        disconnect(network);
    }
    EvDebug::DebugLvl(tag, 7, "Update Solr Configuration XML to client is: %s", outcome(pushed));
    return pushed;
}

int ReportsSearchHandlers::SolrConfigFileContent(std::string& content, std::string mode, std::string fileName,
                                                 const std::string& folder) {
    constexpr const char* tag = "SolrConfigFileContent";
    if (!hasFolder(tag, folder)) return 0;
    const std::string path = folder + "/" + fileName;
    EvDebug::DebugLvl(tag, 7, "going to read/write file from %s", path.c_str());
    int result = 1;
    if (mode == "w") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out.is_open() || !out) {
            EvDebug::DebugLvl(tag, 7, "Failed to open the file [%s].", path.c_str());
            result = 0;
        } else if (!out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
            EvDebug::Error(tag, "Exception occurs while reading Solr Config file [%s] .", path.c_str());
            result = 0;
        }
    } else {
        // A file that cannot be opened reads as empty.
        std::ifstream in(path, std::ios::binary);
        content.clear();
        if (in.is_open()) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            EvDebug::Error(tag, "Exception occurs while reading Solr Config file [%s] .", path.c_str());
            result = 0;
        }
    }
    EvDebug::DebugLvl(tag, 7, "Read/Write solr config file is: [%s]", result ? "Succeeded" : "Failed");
    return result;
}
