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

#include <pugixml.hpp>

#include <sstream>

KzCriticalSection snapOperationFileLock;

namespace {

constexpr const char* kTag = "onMsgSnapBackupOperationRequest";
constexpr const char* kStartTag = "long int EvAppMgr::onMsgSnapBackupOperationRequest(MessageInfo*, std::string&)";
constexpr const char* kWorkflowName = "Snap-UserOperations";
constexpr size_t kTemplateLimit = 1023;

SnapWorkflowStart failed(std::string text) { return {false, 0, std::move(text)}; }

// The input file, created by its name, written whole; or the failure's text.
std::string writeInput(CYulFile& file, const std::string& name, const std::string& json) {
    KzCriticalSectionLock lock(&snapOperationFileLock);
    CYulError error = file.Write(json.data(), json.size(), nullptr);
    if (!error.IsError()) error = file.Close();
    if (!error.IsError()) return std::string();
    EvDebug::Error(kTag, "Input File Write Error.Check Logs for More Info");
    CYulFile::Delete(name, true);
    return "Input File Write Error Code:" + std::to_string(error.GetErrorCode());
}

// The workflow's inputs: "<inputs>", a line feed, the three values, "</inputs>"
// and a line feed, each value escaped.
std::string inputsText(const std::string& base, const std::string& name, const std::string& instance) {
    pugi::xml_document document;
    pugi::xml_node inputs = document.append_child("inputs");
    inputs.append_child(pugi::node_pcdata).set_value("\n");
    inputs.append_child("basefol").text().set(base.c_str());
    inputs.append_child("jsoninput").text().set(name.c_str());
    inputs.append_child("instance").text().set(instance.c_str());
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str() + "\n";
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
    CYulFile file;
    if (pattern.size() > kTemplateLimit || CYulUTFOSAPI::mktemp(name, pattern, file).IsError()) {
        EvDebug::Error(kTag, "mktemp failed");
        return failed("Failed to generate temporary file name");
    }
    EvDebug::DebugLvl(kTag, 3, "Creating temporary file [%s]", name.c_str());
    if (std::string failure = writeInput(file, name, json); !failure.empty()) return failed(failure);

    const std::string inputs = inputsText(base, name, KZPI_Focus::getFocus());
    EvDebug::DebugLvl(kTag, 3, "%s", inputs.c_str());
    SnapWorkflowStart started = start(inputs);
    if (!started.started) CYulFile::Delete(name, true);
    return started;
}
