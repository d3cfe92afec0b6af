// One schema capture: the agent's tool "ClDbArchive.exe" runs on the client
// (or on the proxy of a cloud database), writes what it found as an XML file
// and hands it to the server, which reads it into the answer.

#include "agents/AgentsHandlers.h"
#include "agents/DbArchiveSchema.h"
#include "msg/FkSession.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Base.h"

#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

using namespace db_archive;

constexpr const char* kTag = "EvAppMgr::runClDbArchiveGetSchema";
constexpr const char* kProgram = "ClDbArchive.exe";
constexpr int kOracle = 22, kRunTimeoutSeconds = 120, kFileTimeoutSeconds = 300;
constexpr size_t kNameMax = 128;

struct ModeRow {
    Mode mode;
    const char* prefix;
    const char* format;
};
constexpr ModeRow kModes[] = {
    {Get_SchemaList_Mode, "KZ_SchemaList_", "-at %d -ins %d -schemaList -schemaRemoteFile %s"},
    {Get_SchemaDetails_Mode, "KZ_SchemaDetails_", "-at %d -ins %d -schemaDetails  %s -schemaRemoteFile %s"},
    {Get_SchemaDetailsFromClient_Mode, "KZ_ArConfig_",
     "-at %d -ins %d -arConfig  %s %s -L1 %d -L2 %d -L3 %d  -schemaRemoteFile %s"},
    {Get_UserList_Mode, "KZ_UserList_", "-at %d -ins %d -userList -schemaRemoteFile %s"},
    {Get_PdbList_Mode, "KZ_PdbList_", "-at %d -ins %d -pdbList -schemaRemoteFile %s"},
};

const ModeRow* rowOf(int mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

EV_PRINTF_LIKE(1, 2) std::string printed(const char* format, ...) {
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// Names go into the tool's argument text: an identifier of letters, digits
// and "_$#.", which the argument split cannot read as more than one word.
bool identifier(const std::string& name) {
    if (name.size() > kNameMax) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '$' && c != '#' && c != '.') return false;
    return true;
}

// Two captures in the same second still get files of their own.
std::string uniqueSuffix() {
    static std::atomic<unsigned long> sequence{0};
    return std::to_string(static_cast<long long>(std::time(nullptr))) + "_" + std::to_string(++sequence);
}

// The capture's local file, removed on every road out.
class CaptureFile {
public:
    CaptureFile(std::string directory, std::string name) : m_directory(std::move(directory)), m_name(std::move(name)) {
        std::remove(path().c_str());
    }
    ~CaptureFile() { std::remove(path().c_str()); }
    std::string path() const { return m_directory + "/" + m_name; }
    const std::string& directory() const { return m_directory; }
    const std::string& name() const { return m_name; }

private:
    std::string m_directory, m_name;
};

struct Capture {
    std::string& errorText;
    int fail(int code, std::string text, bool logged = true) {
        if (logged) EvDebug::Error(kTag, "[%s]", text.c_str());
        errorText = std::move(text);
        return code;
    }
};

unsigned long clientOfInstance(int instanceId) {
    std::optional<ApplicationRows::EntityPlace> place;
    ApplicationRows::EntityIds ids;
    ids.instanceId = static_cast<unsigned long>(instanceId);
    if (ApplicationRows::firstPlace(ApplicationRows::Below::Instance, ids, place, nullptr) != 0 || !place) return 0;
    return place->clientId;
}

}  // namespace

int AgentsHandlers::runClDbArchiveGetSchema(int mode, int clientId, int instanceId, std::string pdbName,
                                            std::string schemaName, std::string drivingTableName, int level1,
                                            int level2, int level3, std::string& result, std::string& errorText) {
    Capture capture{errorText};
    const ModeRow* row = rowOf(mode);
    if (!row) return capture.fail(-1, "Unknown schema capture mode [" + std::to_string(mode) + "]");
    std::string directory;
    if (!KZPI_Base().getOmbrelTempDirectory(directory)) {
        errorText = "Failed to get Tarnwick temp directory path";
        EvDebug::Error(kTag, "%s", errorText.c_str());
        return -1;
    }
    // The client and the instance id are checked before the instance's name is read.
    unsigned long client = clientId > 0 ? static_cast<unsigned long>(clientId) : 0;
    if (!client) {
        if (instanceId <= 1) return capture.fail(-2, printed("Invalid instanceId [%d]", instanceId));
        client = clientOfInstance(instanceId);
        if (client <= 1) return capture.fail(-2, printed("Unable to get clientId from instanceId [%d]", instanceId));
    }
    if (instanceId <= 0) return capture.fail(-3, printed("Invalid instanceId [%d]", instanceId));
    char instanceName[1024] = {};
    int lookupError = 0;
    EvExternal(0).getInstanceName(instanceId, instanceName, &lookupError);
    if (lookupError != 0 || !instanceName[0])
        return capture.fail(-1, printed("Failed to get instance name for instance id [%d]", instanceId));
    std::string instance(instanceName);
    instance = instance.substr(0, instance.find(' '));
    // The capture's file is one name in the temporary directory.
    if (instance.find('/') != std::string::npos)
        return capture.fail(-1, "The instance name [" + instance + "] cannot name a file in the temporary directory.");
    const CaptureFile file(directory, row->prefix + instance + "_" + uniqueSuffix() + ".xml");
    EvDebug::DebugLvl(kTag, 6, "schema info will be stored in %s", file.path().c_str());

    const std::string remoteFile = CKzNetwork::remoteFileName(file.path());

    const struct {
        const char* what;
        const std::string& value;
    } names[] = {{"schema", schemaName}, {"driving table", drivingTableName}, {"pluggable database", pdbName}};
    for (const auto& name : names)
        if (!identifier(name.value))
            return capture.fail(-1, "The " + std::string(name.what) + " name [" + name.value +
                                        "] is not a name of at most 128 letters, digits and _$#.");
    const std::string schemaArgument = schemaName.empty() ? " " : "-schemaName " + schemaName;
    const std::string drivingArgument = drivingTableName.empty() ? " " : " -drivingTableName " + drivingTableName;
    std::string arguments;
    switch (row->mode) {
    case Get_SchemaDetails_Mode:
        arguments = printed(row->format, kOracle, instanceId, schemaArgument.c_str(), remoteFile.c_str());
        break;
    case Get_SchemaDetailsFromClient_Mode:
        arguments = printed(row->format, kOracle, instanceId, schemaArgument.c_str(), drivingArgument.c_str(), level1,
                            level2, level3, remoteFile.c_str());
        break;
    default: arguments = printed(row->format, kOracle, instanceId, remoteFile.c_str()); break;
    }
    if (!pdbName.empty()) arguments += " -pdb " + pdbName;
    FkSession::kzsExecuteRemoteCommandType command;
    namespace Cmd = FkSession::kzsExecuteRemoteCommandTypeFields;
    command.setint64(Cmd::session, 1);
    command.setint64(Cmd::option, 0);
    command.setstring(Cmd::executable, kProgram);
    command.setstring(Cmd::arguments, arguments);

    DbRemoteExecUtil remote(client);
    CKzNetwork session;
    kzsRemoteExecuteResponseType response;
    bool timedOut = false;
    const CYulError ran = remote.IsCloudDBInstance()
                              ? remote.RunOnProxy(static_cast<unsigned long>(instanceId), session, command, response,
                                                  kRunTimeoutSeconds, timedOut)
                              : remote.Run(session, command, response, kRunTimeoutSeconds, timedOut);
    std::string host;
    KZClient(remote.GetRunClientID()).getNetworkHostnameMangled(host);
    if (timedOut)
        return capture.fail(-5, printed("Timed out while waiting for schema list from client [%s]", host.c_str()));
    if (ran.IsError() || response.returnCode != 0) {
        const std::string reason = ran.IsError() ? ran.AsString() : response.errorText;
        return capture.fail(
            -5, printed("Unable to get schema list from client [%s]. Error [%s]", host.c_str(), reason.c_str()));
    }

    EvDebug::DebugLvl(kTag, 6, "%s", "Remote ClDbArchive connected back. Wait for the file");
    kzsFilexferRequest transfer{file.directory(), file.name()};
    const CYulError received = session.PutFileResponse(false, transfer, host, kFileTimeoutSeconds, timedOut);
    if (timedOut)
        return capture.fail(-5, printed("Timed out while receiving schema file from client [%s]", host.c_str()));
    if (received.IsError())
        return capture.fail(-5, printed("Unable to receive schema file from client [%s]. Error [%s]", host.c_str(),
                                        received.AsString().c_str()));
    EvDebug::DebugLvl(kTag, 6, "recvInfo: dir %s| file: %s|size %lld|status:%d|", transfer.directory.c_str(),
                      transfer.fileName.c_str(), transfer.size, transfer.status);

    std::ifstream in(file.path(), std::ios::binary);
    if (!in) {
        EvDebug::Error(kTag, "Unable to open %s to read", file.path().c_str());
        return capture.fail(-7, "Failed to open response XML file from client", false);
    }
    std::string text(static_cast<size_t>(transfer.size), '\0');
    in.read(text.data(), transfer.size);
    const auto nread = static_cast<ssize_t>(in.gcount());
    EvDebug::DebugLvl(kTag, 6, "nread=%zd", nread);
    if (nread < transfer.size) {
        EvDebug::Error(kTag, "nread=%zd|expected:%lld|Unable to read the contents fully from file %s", nread,
                       transfer.size, file.path().c_str());
        return capture.fail(-9, "Unable to process response XML file from client", false);
    }
    EvDebug::DebugLvl(kTag, 6, "%s", "File read fully");
    result.assign(text.c_str());
    bool noData = false;
    session.Disconnect(kRunTimeoutSeconds, noData);
    return 0;
}
