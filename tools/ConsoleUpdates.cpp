// The console's older update road: which console patches it may install,
// and its update files streamed to it; with what the self-patching road
// shares (tools/ConsoleUpdates.h).

#include "tools/ConsoleUpdates.h"

#include "Db/Proc/GetGUIPatches.h"
#include "framework/XmlCall.h"
#include "framework/XmlMessageHandler.h"
#include "msg/EVGui.h"
#include "platform/base/FXFile.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tools/ToolsHandlers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char kFolderTag[] = "long int getPatchRootDir(int, std::string&, std::string, bool)";
constexpr char kDownloadTag[] = "int downloadGuiPatches1(MessageInfo*, std::string&, XmlMessageHandler&)";

constexpr auto kUpdateRequest = consoleUpdateRequest();
constexpr auto kCheckRequest = consoleUpdateRequest().lines(
    kErrorLines.withEncode("Error [%d] returned from EVGui::GuiPatchesAvailableForInstall::serialize."));

// The central server's client, and its release when it cannot be read.
constexpr unsigned long kServerClient = 2, kDefaultRelease = 13;
// The update library's kind of the console's updates.
constexpr int kConsoleUpdates = 16;
constexpr char kInstallerName[] = "GUIUpdateInstaller";

struct OsTypeRule {
    const char* osName;
    const char* processor;  // null: any
    int type;
};
// Tested in order; a console that none matches counts as type 1.
constexpr OsTypeRule kOsTypes[] = {
    {"Windows", "x86", 1},   {"Windows", nullptr, 3}, {"Unix", nullptr, 5},
    {"solaris", nullptr, 6}, {"Linux", nullptr, 9},   {"Darwin", nullptr, 12},
};

// Unix seconds as the piece carries them: reduced to a signed 32-bit value.
int64_t pieceTime(time_t seconds) { return static_cast<int32_t>(CTimeStamp::FromUnixTime(seconds).AsUnixTime()); }

// Reads up to one piece from `fd` into `buffer`: fewer bytes only at the
// file's end or on a failed read.
size_t pieceFrom(int fd, char* buffer) {
    size_t filled = 0;
    while (filled < kPatchPieceSize) {
        const ssize_t n = ::read(fd, buffer + filled, kPatchPieceSize - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    return filled;
}

}  // namespace

int getOsType(const std::string& osName, const std::string& processor) {
    for (const OsTypeRule& rule : kOsTypes)
        if (osName.find(rule.osName) != std::string::npos &&
            (!rule.processor || processor.find(rule.processor) != std::string::npos))
            return rule.type;
    return 1;
}

long getPatchRootDir(int osType, std::string& folder, std::string, bool package) {
    std::string location;
    if (const int code = KZGlobalParam().getRarazizePatchDirectory(location, nullptr)) {
        EvDebug::Error(kFolderTag, "%s", "Could not get patch cache directory");
        return code;
    }
    const std::string cache = location;
    if (CKZPatchesUpdateDBServer().getUpdatesFolder(kConsoleUpdates, osType, location, package)) {
        EvDebug::DebugLvl(kFolderTag, 2, "Updates root location is [%s]", location.c_str());
        folder += location;
        return 0;
    }
    EvDebug::Debug(kFolderTag, "Failed to get updates location for osId [%d] using cache directory [%s]", osType,
                   cache.c_str());
    return -1;
}

std::string getCurrentVersion() { return "11.0.0"; }

int GetFilesFolders(const std::string& folder, std::string& relativePath, std::vector<FileDef>& files,
                    int64_t& totalSize, const std::string& match, bool recurse, bool findFolderOnly) {
    auto_find_handle search;
    FXFile::CFileData entry;
    if (FXFile::KZFindFirstFile(search, folder + "*.*", entry).IsError()) return 1;
    do {
        const std::string& name = entry.getFileNameAsString();
        if (name == "." || name == "..") continue;
        FileDef file;
        file.name = relativePath + name;
        if (S_ISDIR(entry.getAttributes())) {
            if (findFolderOnly && name.find(match) != std::string::npos) {
                relativePath += "/" + name + "/";
                return 0;
            }
            if (recurse) {
                std::string inner = relativePath + name + "/";
                GetFilesFolders(folder + name + "/", inner, files, totalSize, match, recurse, false);
            }
        } else if (!findFolderOnly) {
            file.creationTime = entry.getCreationTime().AsUnixTime();
            file.lastWriteTime = entry.getLastWriteTime().AsUnixTime();
            file.size = entry.getSize();
            totalSize += file.size;
            files.push_back(std::move(file));
        }
    } while (!FXFile::KZFindNextFile(search, entry).IsError());
    return 1;
}

long streamPatchFile(XmlMessageHandler& channel, const std::string& path, const std::string& name,
                     const FileStreamFailure& failure) {
    FXFile::CFileData entry;
    entry.set(std::string(), path, FXFile::CFileData::kNameIsPath);
    entry.getFileInfo();
    if (entry.statusState() != 1) {
        streamLookupFailed(failure, path, entry.lastError());
        return failure.code;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    if (fd < 0 || ::fstat(fd, &facts) != 0) {
        if (fd >= 0) ::close(fd);
        streamUnreadable(failure, path);
        return failure.code;
    }
    const long streamed = streamOpenPatchFile(channel, fd, facts, path, name, failure);
    ::close(fd);
    return streamed;
}

void streamLookupFailed(const FileStreamFailure& failure, const std::string& path, int error) {
    if (failure.withReason)
        EvDebug::Error(failure.tag, "Error:Failed to read file {%s} - %s.", path.c_str(), std::strerror(error));
    else
        EvDebug::Error(failure.tag, "Error:Failed to read file {%s}.", path.c_str());
}

void streamUnreadable(const FileStreamFailure& failure, const std::string& path) {
    EvDebug::Error(failure.tag, "Error:File{%s} could not be read.", path.c_str());
}

long streamOpenPatchFile(XmlMessageHandler& channel, int fd, const struct stat& facts, const std::string& path,
                         const std::string& name, const FileStreamFailure& failure) {
    namespace Piece = EVGui::PatchFileFields;
    const int64_t size = facts.st_size;
    // One buffer for every piece, handed to the message as it stands.
    std::string piece;
    EVGui::PatchFile message;
    message.setint64(Piece::creationTime, pieceTime(facts.st_ctime));
    message.setint64(Piece::lastWriteTime, pieceTime(facts.st_mtime));
    message.setstring(Piece::fileName, name);
    int64_t offset = 0;
    do {
        piece.resize(kPatchPieceSize);
        const size_t read = pieceFrom(fd, &piece[0]);
        // A file that ends before its listed size is not sent short.
        if (read == 0 && offset < size) {
            EvDebug::Error(failure.tag, "Error:File{%s} ended at %lld of its %lld bytes.", path.c_str(),
                           static_cast<long long>(offset), static_cast<long long>(size));
            return failure.code;
        }
        message.setint64(Piece::startOffset, offset);
        offset += static_cast<int64_t>(read);
        message.setint64(Piece::endOffset, offset);
        piece.resize(read);
        message.setbstring(Piece::data, piece);
        if (const long sent = channel.send(message)) return sent;
    } while (offset < size);
    return 0;
}

namespace {

// The console's update files streamed on `channel`, after the request decoded.
int streamGuiPatches(const EVGui::GUIPatchDownloadReq& request, std::string& xml, XmlMessageHandler& channel) {
    namespace Request = EVGui::GUIPatchDownloadReqFields;
    // The stream is the answer: the request does not stay behind as one.
    xml.clear();
    const int osType = getOsType(request.getstring(Request::osName), request.getstring(Request::processor));
    std::string folder;
    if (const long failed = getPatchRootDir(osType, folder, getCurrentVersion(), false))
        return static_cast<int>(failed);
    std::vector<std::string> names;
    std::string errorText;
    if (!CKZPatchesUpdateDBServer().GetGUIJarUpdates(folder, osType, names, errorText)) {
        EvDebug::Error(kDownloadTag, "Error: Failed to compute update files for GUI. Error: [%s]", errorText.c_str());
        return 0;
    }
    if (names.empty()) {
        EvDebug::Error(kDownloadTag, "%s", "No files for GUI updates to transfer");
        return 0;
    }
    EVGui::DownloadInfo start;
    start.setint64(EVGui::DownloadInfoFields::number, 0);
    start.setstring(EVGui::DownloadInfoFields::installerName, kInstallerName);
    if (const long sent = channel.send(start)) return static_cast<int>(sent);
    const FileStreamFailure failure{kDownloadTag, -1, false};
    for (const std::string& name : names) {
        if (channel.isHandlerClosed()) break;
        if (const long failed = streamPatchFile(channel, folder + "/" + name, name, failure))
            return static_cast<int>(failed);
    }
    return 0;
}

}  // namespace

int downloadGuiPatches1(MessageInfo*, std::string& xml, XmlMessageHandler& channel) {
    EVGui::GUIPatchDownloadReq request;
    int streamed = 0;
    if (const long failed = runXmlFrame(kUpdateRequest, nullptr, xml, &request, [&](XmlCall&) {
            streamed = streamGuiPatches(request, xml, channel);
            return 0L;
        }))
        return static_cast<int>(failed);
    return streamed;
}

namespace {

// The console patches the console may install.
EVGui::GuiPatchesAvailableForInstall availablePatches(EVGui::CheckForGuiPatches& request) {
    namespace Request = EVGui::CheckForGuiPatchesFields;
    std::string installed;
    if (const auto* ids = request.getliststring(Request::installedPatches, false))
        for (const std::string& id : *ids) installed += id + ",";
    unsigned long release = 0;
    if (KZClient(kServerClient).getReleaseId(release, nullptr) != 0) release = kDefaultRelease;
    const int osType = getOsType(request.getstring(Request::osName), request.getstring(Request::processor));

    std::vector<EVGui::PatchInfo> patches;
    GetGUIPatches rows(nullptr);
    rows.setValues(static_cast<int>(release), osType, installed.c_str());
    while (getNextRow(&rows, nullptr, -1, 0) == 0) {
        const GetGUIPatches_t& row = *rows.getDataPtr();
        EVGui::PatchInfo patch;
        patch.setstring(EVGui::PatchInfoFields::id, row.Id);
        if (row.name) patch.setstring(EVGui::PatchInfoFields::name, row.name);
        patches.push_back(std::move(patch));
    }
    EVGui::GuiPatchesAvailableForInstall answer;
    answer.setlistobject(EVGui::GuiPatchesAvailableForInstallFields::patches, patches);
    return answer;
}

}  // namespace

long ToolsHandlers::onCheckGUIUpdates(MessageInfo*, std::string& xml) {
    EVGui::CheckForGuiPatches request;
    return runXmlFrame(kCheckRequest, nullptr, xml, &request,
                       [&](XmlCall& call) { return call.respond(availablePatches(request)); });
}

// The host's entry ends the stream after it, whatever the result.
long ToolsHandlers::downloadGuiPatches(MessageInfo* info, std::string& xml, XmlMessageHandler& channel) {
    return downloadGuiPatches1(info, xml, channel);
}
