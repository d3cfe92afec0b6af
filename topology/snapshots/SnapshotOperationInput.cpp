#include "topology/snapshots/SnapshotOperationInput.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Workflow.h"
#include "platform/base/CYulFile.h"
#include "platform/base/CYulUTFOSAPI.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/WorkflowControler.h"
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPI_Focus.h"

KzCriticalSection snapOperationFileLock;

namespace {

constexpr const char* kTag = "onMsgSnapBackupOperationRequest";
constexpr const char* kStartTag = "long int EvAppMgr::onMsgSnapBackupOperationRequest(MessageInfo*, std::string&)";
constexpr const char* kWorkflowName = "Snap-UserOperations";
constexpr size_t kTemplateLimit = 1023;

SnapWorkflowStart failed(std::string text) { return {false, 0, std::move(text)}; }

// The input file written whole, or the failure's text.
std::string writeInput(const std::string& name, const std::string& json) {
    CYulFile file;
    if (CYulError error = file.Open(name, "w"); error.IsError()) {
        EvDebug::Error(kTag, "Failed to created temporary file [%s]", name.c_str());
        return "Failed to created temporary file";
    }
    KzCriticalSectionLock lock(&snapOperationFileLock);
    CYulError error = file.Write(json.data(), json.size(), nullptr);
    if (!error.IsError()) error = file.Close();
    if (!error.IsError()) return std::string();
    EvDebug::Error(kTag, "Input File Write Error.Check Logs for More Info");
    CYulFile::Delete(name, true);
    return "Input File Write Error Code:" + std::to_string(error.GetErrorCode());
}

Workflow::StartWorkflow startRequest(const std::string& inputs) {
    Workflow::StartWorkflow request;
    KzEntities::UserEntity user;
    user.setint64(KzEntities::UserEntityFields::id, static_cast<long long>(EvSecurityMgr::getAdminUserId(nullptr)));
    request.setObjectAccessor(Workflow::StartWorkflowFields::user, user);
    KzEntities::WorkflowEntity workflow;
    workflow.setstring(KzEntities::WorkflowEntityFields::workflowName, kWorkflowName);
    request.setObjectAccessor(Workflow::StartWorkflowFields::workflow, workflow);
    request.setstring(Workflow::StartWorkflowFields::inputs, inputs);
    return request;
}

// The workflow's job once started, or the failure's text.
SnapWorkflowStart start(const std::string& inputs) {
    const Workflow::StartWorkflow request = startRequest(inputs);
    std::string check;
    if (int rc = request.serialize(check, true)) {
        EvDebug::Error(kTag, "Failed to serialize XML Error [%d]", rc);
        return failed("Failed to serialize XML Error");
    }
    std::string answer;
    const int started = WorkflowControler::StartWorkflow(&request, answer);
    App::GenericResp generic;
    std::string text;
    const long code = generic.unserialize(answer) == 0 ? genericResponseCode(generic, &text) : 0;
    if (started != 0 || code != 0) {
        EvDebug::Error(kStartTag, "%s", text.c_str());
        return failed(text);
    }
    Workflow::WorkflowCompletionResponse completion;
    if (int rc = completion.unserialize(answer)) {
        EvDebug::Error(kTag, "Failed to unserialize workflow response XML Error [%d]\n", rc);
        return failed("Failed to unserialize workflow response XML Error\n");
    }
    return {true, completion.getint64(Workflow::WorkflowCompletionResponseFields::jobId), std::string()};
}

}  // namespace

SnapWorkflowStart startSnapOperationWorkflow(const std::string& json) {
    const KZPI_Base platform;
    const std::string base = platform.getOmbrelDirectory();
    if (base.empty()) {
        EvDebug::Error(kTag, "Failed to get base directory path");
        return failed("Failed to get base directory path");
    }
    std::string temp;
    if (!platform.getOmbrelTempDirectory(temp)) {
        EvDebug::Error(kTag, "Failed to get temp directory path");
        return failed("Failed to get temp directory path");
    }
    const std::string pattern = temp + "/SNPXXXXXX";
    std::string name;
    if (pattern.size() > kTemplateLimit || CYulUTFOSAPI::mktemp(name, pattern).IsError()) {
        EvDebug::Error(kTag, "mktemp failed");
        return failed("Failed to generate temporary file name");
    }
    EvDebug::DebugLvl(kTag, 3, "Creating temporary file [%s]", name.c_str());
    if (std::string failure = writeInput(name, json); !failure.empty()) return failed(failure);

    const std::string inputs = "<inputs>\n<basefol>" + base + "</basefol><jsoninput>" + name +
                               "</jsoninput><instance>" + KZPI_Focus::getFocus() + "</instance></inputs>\n";
    EvDebug::DebugLvl(kTag, 3, "%s", inputs.c_str());
    SnapWorkflowStart started = start(inputs);
    if (!started.started) CYulFile::Delete(name, true);
    return started;
}
