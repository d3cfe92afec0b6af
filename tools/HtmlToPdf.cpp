// HTML to PDF: the console's page written as files into a working folder of
// the calling thread, converted by the installation's export tool, the PDF
// read back and streamed to the console, then everything written removed.

#include "tools/HtmlToPdf.h"

#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "framework/XmlMessageHandler.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXFile.h"
#include "platform/base/FXPath.h"
#include "platform/base/KZFile.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPI_PlatformBase.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tools/CommandLineProcess.h"
#include "tools/ToolsHandlers.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgConvertHtmlToPDF";
constexpr const char* kProgram = "ExportToPDF.exe ";
constexpr int kFolderAttempts = 6;
constexpr int kRemoveFolderFlags = 113;
constexpr unsigned int kDefaultWaitRounds = 60;
constexpr size_t kReadChunk = 102400;
constexpr size_t kMessageArea = 1024;
// The shortest name of a page that is converted: one character and ".htm".
constexpr size_t kShortestPageName = 5;

namespace Fields = App::ConvertHtmlToPDFReqFields;
namespace File = App::ExportFileFields;
namespace Locale = KzEntities::LocaleEntityFields;

constexpr auto kConvertHtmlToPdf =
    XmlFrame::generic(kTag)
        .onLayerFailure(kXmlAnsweredStepCodes)
        .lines(kDefaultLines.withInitialize("ErrorCode [%d] return from FkMessageBase::Initialize.")
                   .withDecode("ErrorCode [%d] returned from unserialize"));

// Where the request's files go: the thread's own folder, removed at the end,
// or the temporary directory itself.
struct WorkingFolder {
    std::string path;
    bool own;
};

WorkingFolder makeWorkingFolder(const std::string& temporary) {
    std::string folder = temporary;
    FXPath::Append(folder, "HtmlToPdf_" + std::to_string(static_cast<unsigned long>(gettid())), 0);
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        if (FXPath::DoesPathExist(folder)) FXFile::RemoveFolder(folder, kRemoveFolderFlags);
        if (!FXFile::CreateFolder(folder).IsError()) return {folder, true};
    }
    return {temporary, false};
}

// A file name reduced to its last component; empty for a name that is no
// file of the folder (".", "..", nothing).
std::string fileNameOf(const std::string& name) {
    const size_t separator = name.find_last_of("/\\");
    std::string last = separator == std::string::npos ? name : name.substr(separator + 1);
    return last == "." || last == ".." ? std::string() : last;
}

// The localized text of `messageId` naming a path and a code.
std::string pathMessage(EvEvent& event, unsigned long messageId, const std::string& path, long code) {
    char text[kMessageArea] = {};
    event << path.c_str() << static_cast<int>(code);
    event.evPrintf(messageId, text, sizeof text, event.getLocaleId());
    return text;
}

// An outcome of the steps after the decode: 0, or a code with its text.
struct Outcome {
    long code = 0;
    std::string text;
};

// Writes the request's files that have a name and a content, each name it
// opened into `written`; `page` the name of the page to convert, left empty
// when none qualifies.
Outcome writeFiles(EvEvent& event, const std::vector<App::ExportFile>& files, const std::string& folder,
                   std::string& page, std::vector<std::string>& written) {
    for (const App::ExportFile& file : files) {
        const std::string name = fileNameOf(file.getstring(File::fileName));
        const std::string content = file.getbstring(File::content);
        if (name.empty() || content.empty()) continue;
        if (file.getint64(File::htmlFile) == 1) {
            page = name;
            EvDebug::Error(kTag, "HTML file [%s].", name.c_str());
        }
        const std::string path = folder + "/" + name;
        EvDebug::DebugLvl(kTag, 2, "Saving file [%s].", path.c_str());
        KZFile out;
        int rc = out.open(path, KZFile::kReadWrite);
        if (rc == 0) {
            written.push_back(name);
            rc = out.seek(0, KZFile::kFromEnd);
        }
        if (rc == 0) rc = out.write(content.data(), content.size());
        if (rc == 0) rc = out.bufWriteFlush();
        if (rc == 0) rc = out.close();
        if (rc != 0) {
            EvDebug::Error(kTag, "Error: Could not open file [%s] for writting.", path.c_str());
            return {rc, pathMessage(event, Msg::FileNotWritten, path, rc)};
        }
    }
    return {};
}

std::string localeOf(App::ConvertHtmlToPDFReq& request) {
    if (!request.isSet(Fields::locale)) return std::string();
    const auto* locale = request.getObjectAccessor<KzEntities::LocaleEntity>(true, Fields::locale);
    const std::string name = locale->getstring(Locale::localeName);
    if (!name.empty()) return name;
    const std::string language = locale->getstring(Locale::language), country = locale->getstring(Locale::country);
    return language.empty() || country.empty() ? std::string() : language + "_" + country;
}

std::string number(const char* option, int64_t value) { return std::string(option) + "=" + std::to_string(value); }

// The export tool's arguments for `page` in `folder`, written as `pdf`.
std::string exportArguments(App::ConvertHtmlToPDFReq& request, const std::string& folder, const std::string& page,
                            const std::string& pdf) {
    std::string arguments = number("sessionid", request.getint64(Fields::sessionId)) +
                            " orientation=" + bareOrQuotedArgument(request.getstring(Fields::orientation)) + " " +
                            number("leftMargin", request.getint64(Fields::leftMargin)) + " " +
                            number("rightMargin", request.getint64(Fields::rightMargin)) + " " +
                            number("topMargin", request.getint64(Fields::topMargin)) + " " +
                            number("bottomMargin", request.getint64(Fields::bottomMargin));
    const std::string locale = localeOf(request);
    if (!locale.empty()) arguments += " locale=" + bareOrQuotedArgument(locale);
    return arguments + " file=" + quotedArgument(folder + "/" + page) + " outdir=" + quotedArgument(folder) +
           " outfilename=" + bareOrQuotedArgument(pdf);
}

unsigned int exportWaitRounds() {
    unsigned int rounds = 0;
    KZPlatformInfo().getNumber("Rarazize", "HtmlToPdfWaitTime", &rounds);
    return rounds == 0 ? kDefaultWaitRounds : rounds;
}

// Runs the export tool on `page`, which becomes `pdf`.
Outcome convert(App::ConvertHtmlToPDFReq& request, const std::string& folder, const std::string& page,
                const std::string& pdf) {
    const std::string arguments = exportArguments(request, folder, page, pdf);
    if (arguments.size() >= kCommandArgumentArea) return {1, argumentsTooLong("ExportToPDF.exe")};
    const std::string commandLine = KZPI_Base().getHomeDirectory() + "/" + kProgram + arguments;
    Outcome outcome;
    outcome.code = StartCommandLineProcess(commandLine.c_str(), outcome.text, exportWaitRounds());
    return outcome;
}

// The size of file `name` of `folder` as the folder's search finds it.
Outcome findFile(EvEvent& event, const std::string& folder, const std::string& name, int64_t& size) {
    const std::string path = folder + "/" + name;
    auto_find_handle search;
    FXFile::CFileData entry;
    CYulError found = FXFile::KZFindFirstFile(search, path, entry);
    while (!found.IsError() && entry.getFileNameAsString() != name) found = FXFile::KZFindNextFile(search, entry);
    if (found.IsError()) {
        EvDebug::Error(kTag, "Error: Failed to read file {%s}.", path.c_str());
        const long code = static_cast<long>(found.GetErrorCode() & 0x7FFFFFFFu);
        return {code, pathMessage(event, Msg::FileNotRead, path, code)};
    }
    size = entry.getSize();
    return {};
}

// Reads the `size` bytes of `path` in chunks; a file that ends before them
// is an error.
Outcome readFile(EvEvent& event, const std::string& path, int64_t size, std::string& data) {
    KZFile in;
    if (const int rc = in.open(path, KZFile::kRead)) {
        EvDebug::Error(kTag, "Error: Could not open file [%s] for reading.", path.c_str());
        return {rc, pathMessage(event, Msg::FileNotRead, path, rc)};
    }
    std::vector<char> chunk(kReadChunk);
    while (static_cast<int64_t>(data.size()) < size) {
        const size_t wanted = std::min(chunk.size(), static_cast<size_t>(size - static_cast<int64_t>(data.size())));
        size_t got = 0;
        if (const int rc = in.read(chunk.data(), wanted, got)) {
            EvDebug::Error(kTag, "Error: Failed to read file {%s}.", path.c_str());
            return {rc, pathMessage(event, Msg::FileNotRead, path, rc)};
        }
        if (got == 0) {
            EvDebug::Error(kTag, "Error: File {%s} ended at %zu of its %lld bytes.", path.c_str(), data.size(),
                           static_cast<long long>(size));
            return {1, "The file [" + path + "] ended at " + std::to_string(data.size()) + " of its " +
                           std::to_string(size) + " bytes."};
        }
        data.append(chunk.data(), got);
    }
    return {};
}

// Sends the PDF `name` of `folder` as the reply, then removes it.
Outcome sendPdf(EvEvent& event, XmlMessageHandler& channel, const std::string& folder, const std::string& name) {
    int64_t size = 0;
    Outcome outcome = findFile(event, folder, name, size);
    const std::string path = folder + "/" + name;
    std::string data;
    if (outcome.code == 0) outcome = readFile(event, path, size, data);
    if (outcome.code == 0) {
        App::ExportFile pdf;
        pdf.setint64(File::fileSize, size);
        pdf.setbstring(File::content, data);
        App::ConvertHtmlToPDFResp reply;
        reply.setObjectAccessor(App::ConvertHtmlToPDFRespFields::file, pdf);
        outcome.code = channel.send(reply);
        if (FXFile::RemoveFile(path).IsError()) EvDebug::DebugLvl(kTag, 6, "%s: Cannot Cleanup file ", path.c_str());
    }
    return outcome;
}

// Removes `names` from `folder`, and the folder when it is the thread's own.
void cleanUp(const std::vector<std::string>& names, const WorkingFolder& folder) {
    for (const std::string& name : names) {
        const std::string path = folder.path + "/" + name;
        EvDebug::DebugLvl(kTag, 6, "Deleting file [%s].", path.c_str());
        if (FXFile::RemoveFile(path).IsError()) EvDebug::Error(kTag, "%s: Cannot Cleanup file ", path.c_str());
    }
    if (!folder.own) return;
    if (FXFile::RemoveFolder(folder.path, kRemoveFolderFlags).IsError())
        EvDebug::Error(kTag, "%s: Cannot Cleanup file ", folder.path.c_str());
    else
        EvDebug::DebugLvl(kTag, 3, "Deleted successfully from Cache: Directory[%s]", folder.path.c_str());
}

}  // namespace

bool getJobsResultsDirectory(std::string& directory) {
    std::string temporary;
    if (!KZPI_PlatformBase().getOmbrelTempDirectory(temporary) || temporary.empty()) return false;
    directory = temporary;
    return true;
}

long ToolsHandlers::onMsgConvertHtmlToPDF(MessageInfo* info, std::string& xml, XmlMessageHandler& channel) {
    App::ConvertHtmlToPDFReq request;
    bool sent = false;
    runXmlFrame(kConvertHtmlToPdf, info, xml, &request, [&](XmlCall& call) -> long {
        std::string temporary;
        if (!getJobsResultsDirectory(temporary)) {
            EvDebug::Error(kTag, "%s", "Could not get a temporary directory");
            return call.fail(Msg::TemporaryDirectoryNotFound);
        }
        const WorkingFolder folder = makeWorkingFolder(temporary);
        EvDebug::DebugLvl(kTag, 6, "Using temporary directory [%s].", folder.path.c_str());
        const auto* files = request.getlistobject<App::ExportFile>(Fields::files, false);
        std::string page;
        std::vector<std::string> named, written;
        Outcome outcome;
        if (files) {
            for (const App::ExportFile& file : *files)
                if (std::string name = fileNameOf(file.getstring(File::fileName)); !name.empty()) named.push_back(name);
            outcome = writeFiles(call.event, *files, folder.path, page, written);
        }
        xml.clear();
        if (outcome.code == 0 && page.size() >= kShortestPageName) {
            const std::string pdf = page.substr(0, page.size() - 4) + "pdf";
            outcome = convert(request, folder.path, page, pdf);
            if (outcome.code == 0) outcome = sendPdf(call.event, channel, folder.path, pdf);
            sent = outcome.code == 0;
        } else if (outcome.code == 0) {
            // Nothing to convert: the console would wait for a PDF that never comes.
            outcome = {1,
                       "The request holds no HTML page to convert: no file with content is marked as the page "
                       "under a name of at least five characters."};
        }
        // Without a file list nothing was written: the folder stays for the
        // thread's next request. In the temporary directory itself only what
        // this request wrote goes.
        if (files) cleanUp(folder.own ? named : written, folder);
        call.text = outcome.text;
        return outcome.code;
    });
    return sent ? -1 : 0;
}
