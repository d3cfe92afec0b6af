#pragma once
// What the console's two update roads share: the decoding of their
// requests, the operating-system type of a console, the updates folder of
// the software cache, the listing of a folder and the streaming of one file
// in pieces.

#include "framework/XmlFrame.h"
#include "platform/log/EvDebug.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

class FkMessageBase;
class XmlMessageHandler;
struct MessageInfo;

// A console update request, which carries no envelope: failures answer code
// 1 with the console's texts after the line "sending xml error to gui", under
// the tag the road's lines have always had.
constexpr XmlFrame consoleUpdateRequest() {
    return XmlFrame::console("long int unSerializeObject(std::string&, FkMessageBase*)")
        .fromHeader()
        .lines(kErrorLines)
        .failureLine(EvDebug::kUnlevelled, "sending xml error to gui");
}

// One listed file.
struct FileDef {
    std::string name;  // relative to the listing's start folder, "/" between folders
    int64_t creationTime = 0;
    int64_t lastWriteTime = 0;
    int64_t size = 0;
};

// The operating-system type number of a console.
int getOsType(const std::string& osName, const std::string& processor);
// Appends the updates folder of the type to `folder`: 0, -1 when the update
// library has none, or the settings' code when the patch directory cannot be
// read. `version` is not consulted; `package` chooses the console package.
long getPatchRootDir(int osType, std::string& folder, std::string version, bool package);
std::string getCurrentVersion();
// Lists `folder` (ending with a separator) into `files`; 0 when a folder
// matching `match` was found in find-folder-only mode, else 1.
int GetFilesFolders(const std::string& folder, std::string& relativePath, std::vector<FileDef>& files,
                    int64_t& totalSize, const std::string& match, bool recurse, bool findFolderOnly);
int downloadGuiPatches1(MessageInfo* info, std::string& xml, XmlMessageHandler& channel);

// The largest piece of a file in one message.
constexpr size_t kPatchPieceSize = 102400;
// How one road reports a file it cannot stream.
struct FileStreamFailure {
    const char* tag;
    long code;        // a file that cannot be found, opened or read whole
    bool withReason;  // the lookup's failure line names the reason
};
// Streams the file at `path` as EVGui::PatchFile pieces named `name`: 0,
// the failure's code, or a failed send's code.
long streamPatchFile(XmlMessageHandler& channel, const std::string& path, const std::string& name,
                     const FileStreamFailure& failure);
// Logs the failure's line of a file at `path` that is not found (`error`
// its errno).
void streamLookupFailed(const FileStreamFailure& failure, const std::string& path, int error);
// Logs the failure's line of a file at `path` that is found but not opened.
void streamUnreadable(const FileStreamFailure& failure, const std::string& path);
// Streams the open file `fd` from its offset, of size and times `facts`, as
// streamPatchFile does; `path` names it in the failure's lines.
long streamOpenPatchFile(XmlMessageHandler& channel, int fd, const struct stat& facts, const std::string& path,
                         const std::string& name, const FileStreamFailure& failure);
