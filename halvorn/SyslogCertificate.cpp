// The syslog CA certificate upload. The file goes into the existing folder
// certificates/Syslog of the base directory, under a plain file name (no
// folder part, not "." or ".."), its Base64 content decoded and written as
// it is: into a temporary file beside the target, renamed into place once
// whole, so a second upload replaces the first and no half certificate is
// ever read. The answer is an App_GenericResp of result 0 or 1, its text
// always empty.

#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "platform/base/Base64.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "int EvAppMgr::UpdateSyslogCACertificate(MessageInfo*, std::string&)";
constexpr int kInputLevel = 3, kOutputLevel = 7, kPathLevel = 10;
constexpr mode_t kCertificateMode = 0644;

constexpr auto kUpdateSyslogCertificate =
    XmlFrame::ownCode(kTag, encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem)
        .onLayerFailure({kXmlFailureCode, kXmlNoText})
        .lines({"App::UpdateSyslogCACertReq::Initialize() failed.", "App::UpdateSyslogCACertReq::unserialize() failed.",
                "Error [%d] returned from response::serialize."});

// A name that stays inside the certificate folder.
bool plainFileName(const std::string& name) {
    return name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Writes `bytes` to `path` through a temporary file beside it; false, with
// nothing left behind, when any step fails.
bool replaceFile(const std::string& path, const std::string& bytes) {
    const size_t slash = path.rfind('/');
    std::string temporary = path.substr(0, slash + 1) + ".upload.XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    temporary = name.data();
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool whole = written == bytes.size() && ::fchmod(fd, kCertificateMode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int HalvornHandlers::UpdateSyslogCACertificate(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kTag, kInputLevel, "Input request [%s]", xml.c_str());
    App::UpdateSyslogCACertReq request;
    const long result = runXmlFrame(kUpdateSyslogCertificate, info, xml, &request, [&](XmlCall& call) -> long {
        if (!mayManageCentralServer(call)) {
            EvDebug::Error(kTag, "%s", call.security.getResponseString().c_str());
            return 1;
        }
        const std::string name = request.getstring(App::UpdateSyslogCACertReqFields::fileName);
        if (name.empty()) {
            EvDebug::Error(kTag, "%s", "Empty Certificate path.");
            return 1;
        }
        if (!plainFileName(name)) {
            EvDebug::Error(kTag, "The certificate file name [%s] is not a plain file name.", name.c_str());
            return 1;
        }
        std::string base;
        if (!KZPlatformInfo().getString("Base", "dBASEHOME", base) || base.empty()) {
            EvDebug::Error(kTag, "%s", "The base directory (Base, dBASEHOME) cannot be read.");
            return 1;
        }
        const std::string path = base + "/" + "certificates" + "/" + "Syslog" + "/" + name;
        const std::string content = request.getstring(App::UpdateSyslogCACertReqFields::content);
        if (content.empty()) {
            EvDebug::Error(kTag, "%s", "Empty Certificate content.");
            return 1;
        }
        std::string certificate;
        if (!base64Decode(content, certificate)) {
            EvDebug::Error(kTag, "%s", "The certificate content is not Base64.");
            return 1;
        }
        EvDebug::DebugLvl(kTag, kPathLevel, "Setting certificate in Base, path: [%s]", path.c_str());
        if (!replaceFile(path, certificate)) {
            EvDebug::Error(kTag, "The certificate cannot be written to [%s].", path.c_str());
            return 1;
        }
        return call.respondGeneric();
    });
    // An answer that cannot be encoded (its line logged) leaves `xml` empty: a failure.
    if (xml.empty()) return 1;
    EvDebug::DebugLvl(kTag, kOutputLevel, "outXML. [%s]", xml.c_str());
    return static_cast<int>(result);
}
