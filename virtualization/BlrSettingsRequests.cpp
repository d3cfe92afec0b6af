// The two documents a replication subclient keeps among its properties, its
// VM's restore task and its recovery options: each replaced by a setter
// (stored unchanged, written only when it differs from the stored one) and
// read by a getter (the stored text decoded to prove it valid).

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>

namespace {

using Configuration = VirtualServerSubclientConfiguration;

// One stored document: its property, how the setters read and write it and
// the texts that name it.
struct StoredDocument {
    const FkField& setterSubclientId;
    const FkField& setterDocument;
    const FkField& getterSubclientId;
    const char* propertyName;
    int (Configuration::*read)(std::string&, void*);
    int (Configuration::*write)(const std::string&, void*);
    const char* documentMissingText;
    const char* writeFailureLine;
    const char* subclientMissingLine;
    // The getter's success answer holding `stored`, once it decoded; the decoder's code.
    int (*answerStored)(const std::string& stored, FkMessageBase& response);
};

int answerTask(const std::string& stored, FkMessageBase& response) {
    TMMsg::TaskInfo task;
    if (int rc = task.unserialize(stored)) return rc;
    response.setObjectAccessor(TMMsg::GetTaskDetailRespFields::taskInfo, task);
    return 0;
}

int answerRecoveryOptions(const std::string& stored, FkMessageBase& response) {
    BlockReplication::BLRRecoveryOptions options;
    if (int rc = options.unserialize(stored)) return rc;
    response.setstring(BlockReplication::GetBLRRecoveryOptionsXMLRspFields::recoveryOptionsXml, stored);
    return 0;
}

const StoredDocument kRestoreTask{EVGui::SetVMBlockLevelReplicationTaskXMLReqFields::subclientId,
                                  EVGui::SetVMBlockLevelReplicationTaskXMLReqFields::taskXml,
                                  EVGui::GetVMBlockLevelReplicationTaskXMLReqFields::subclientId,
                                  "Virtual Server Block Level Replication Restore XML",
                                  &Configuration::getVMBlockLevelReplicationRestoreXML,
                                  &Configuration::setVMBlockLevelReplicationRestoreXML,
                                  "Subclient Block level replication XML is not set",
                                  "Error[%d] calling setVMBlockLevelReplicationRestoreXML()",
                                  "Error request is missing backupset Id and subclient Id.",
                                  answerTask};
const StoredDocument kRecoveryOptions{BlockReplication::SetBLRRecoveryOptionsXMLReqFields::subclientId,
                                      BlockReplication::SetBLRRecoveryOptionsXMLReqFields::recoveryOptionsXml,
                                      BlockReplication::GetBLRRecoveryOptionsXMLReqFields::subclientId,
                                      "Block Level Replication Recovery Options XML",
                                      &Configuration::getBlockLevelReplicationRecoveryOptionsXML,
                                      &Configuration::setBlockLevelReplicationRecoveryOptionsXML,
                                      "Subclient Block level replication restore options XML is not set",
                                      "Error[%d] calling setBlockLevelReplicationRecoveryOptionsXML()",
                                      "Error request is missing subclient Id.",
                                      answerRecoveryOptions};

constexpr XmlFrame kSetTask = blrConsoleFrame("setVMBlockLevelReplicationTaskXML", EVGui::RegisterSubsystem,
                                              EVGui::RegisterSubsystem, evGuiConsoleFailure);
constexpr XmlFrame kSetRecoveryOptions =
    blrConsoleFrame("setBlockLevelReplicationRecoveryOptionsXML", BlockReplication::RegisterSubsystem,
                    App::RegisterSubsystem, ownAnswerFailure, encodeAppGenericAnswer);
// The getters answer their own message on success, KZGui::GenericResp on failure.
constexpr const char* kGetterEncodeLine = "Error [%d] returned from serialize.";
constexpr XmlFrame kGetTask = blrConsoleFrame("getVMBlockLevelReplicationTaskXML", EVGui::RegisterSubsystem,
                                              TMMsg::RegisterSubsystem, consoleFailure, nullptr, kGetterEncodeLine);
constexpr XmlFrame kGetRecoveryOptions =
    blrConsoleFrame("getBlockLevelReplicationRecoveryOptionsXML", BlockReplication::RegisterSubsystem,
                    KZGui::RegisterSubsystem, consoleFailure, nullptr, kGetterEncodeLine);

long failWith(XmlCall& call, const char* text) {
    call.event.Error(call.frame.tag, "%s", text);
    return call.fail(std::string(text));
}

long setDocument(XmlCall& call, const FkMessageBase& request, const StoredDocument& document) {
    if (!request.isSet(document.setterSubclientId)) return failWith(call, "Subclient ID is not set");
    if (!request.isSet(document.setterDocument)) return failWith(call, document.documentMissingText);
    const auto subclientId = static_cast<int32_t>(request.getint64(document.setterSubclientId));
    if (subclientId <= 0) {
        call.event.Error(call.frame.tag, "Subclient id [%d] is invalid", subclientId);
        return call.fail(std::string("Subclient id is invalid"));
    }
    call.event.DebugLvl(call.frame.tag, 10, "recvd request for subclient[%d] ", subclientId);
    Configuration configuration(0);
    configuration.setSubclientId(static_cast<unsigned long>(subclientId));
    EvAlertEx alert;
    if (long refused = refuseUnmanagedSubclient(call, static_cast<unsigned long>(subclientId), alert)) return refused;
    const std::string text = request.getstring(document.setterDocument);
    std::string stored;
    if ((configuration.*document.read)(stored, nullptr) != 0) stored.clear();
    if (stored == text) return call.respondGeneric();
    if (int rc = (configuration.*document.write)(text, nullptr)) {
        call.event.Error(call.frame.tag, document.writeFailureLine, rc);
        return call.fail(std::string("Could not save Content for the subclient."));
    }
    return call.respondGeneric();
}

long getDocument(XmlCall& call, const FkMessageBase& request, const StoredDocument& document, FkMessageBase& response) {
    const auto subclientId =
        static_cast<unsigned long>(static_cast<uint32_t>(request.getint64(document.getterSubclientId)));
    if (subclientId == 0) {
        call.event.Error(call.frame.tag, "%s", document.subclientMissingLine);
        return call.respond(response);
    }
    Subclient subclient(subclientId);
    PropertiesList properties;
    if (subclient.lookup(nullptr) != 0 || subclient.getProperties(properties, nullptr) != 0) {
        call.event.Error(call.frame.tag, "Subclient configuration lookup failed for subclientId [%lu].", subclientId);
        return call.respond(response);
    }
    std::string stored;
    for (const ApplProperty* property : properties)
        if (property->getName() == document.propertyName) stored = property->getStringValue();
    if (stored.empty()) return call.respond(response);
    if (int rc = document.answerStored(stored, response)) {
        call.event.Error(call.frame.tag, "Error [%d] returned from unserialize task XML", rc);
        return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    }
    return call.respond(response);
}

template <class Request>
long runSetter(const XmlFrame& frame, MessageInfo* info, std::string& xml, const StoredDocument& document) {
    Request request;
    const long result =
        runXmlFrame(frame, info, xml, &request, [&](XmlCall& call) { return setDocument(call, request, document); });
    return loggedAnswer(frame, result, xml);
}

template <class Request, class Response>
long runGetter(const XmlFrame& frame, MessageInfo* info, std::string& xml, const StoredDocument& document) {
    Request request;
    Response response;
    const long result = runXmlFrame(frame, info, xml, &request,
                                    [&](XmlCall& call) { return getDocument(call, request, document, response); });
    return loggedAnswer(frame, result, xml);
}

}  // namespace

long VirtualizationHandlers::setVMBlockLevelReplicationTaskXML(MessageInfo* info, std::string& xml) {
    return runSetter<EVGui::SetVMBlockLevelReplicationTaskXMLReq>(kSetTask, info, xml, kRestoreTask);
}

long VirtualizationHandlers::setBlockLevelReplicationRecoveryOptionsXML(MessageInfo* info, std::string& xml) {
    return runSetter<BlockReplication::SetBLRRecoveryOptionsXMLReq>(kSetRecoveryOptions, info, xml, kRecoveryOptions);
}

long VirtualizationHandlers::getVMBlockLevelReplicationTaskXML(MessageInfo* info, std::string& xml) {
    return runGetter<EVGui::GetVMBlockLevelReplicationTaskXMLReq, TMMsg::GetTaskDetailResp>(kGetTask, info, xml,
                                                                                            kRestoreTask);
}

long VirtualizationHandlers::getBlockLevelReplicationRecoveryOptionsXML(MessageInfo* info, std::string& xml) {
    return runGetter<BlockReplication::GetBLRRecoveryOptionsXMLReq, BlockReplication::GetBLRRecoveryOptionsXMLRsp>(
        kGetRecoveryOptions, info, xml, kRecoveryOptions);
}
