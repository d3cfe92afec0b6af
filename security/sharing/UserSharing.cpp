// The user-sharing requests: one entry that dispatches three message types.
// Each request is decoded only to check it; its procedure reads it and
// answers the document that becomes the answer. The procedures decide the
// caller's rights themselves.

#include "Db/Proc/sec_sharingGetUserAndGroupListSharingCap.h"
#include "Db/Proc/sec_sharingGetUsersAndGroupsList.h"
#include "Db/Proc/sec_sharingUpdateCapabilitesAndAssociations.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/GuiServer.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/sharing/SecuritySharingHandlers.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kTag = " EvAppMgr::handleUserSharingXmlMsg";

constexpr auto kUserSharing = XmlFrame::generic(kTag).owned();

// Runs procedure `Procedure` on `inputs` into `xml`: its document after the
// XML 1.0 declaration, or nothing for an empty one; 0 or the wrapper's code.
// The answer carries no text of a failure; the log has it.
template <class Procedure, class Record, class... Inputs>
long answerOf(const char* tag, DBtran* tran, std::string& xml, Inputs... inputs) {
    SprocWrapper<Procedure, Record> procedure(tag, tran);
    procedure.getCursor()->setValues(inputs...);
    xml.clear();
    const long rc = procedure.getXMLFromCursor(xml, nullptr, false, true);
    if (rc != 0) EvDebug::Error(tag, "%s", procedure.getErrorString().c_str());
    return rc;
}

// The list's procedure takes no caller: the header of the text it reads
// names the caller, whoever the request said it was.
long usersAndGroups(const char* tag, DBtran* tran, FkMessageBase& request, int caller, std::string& xml) {
    namespace Header = KzEntities::ProcessingInstructionInfoFields;
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        true, GuiServer::GetAllUsersAndGroupsListRequestFields::header);
    header->getObjectAccessor<KzEntities::UserEntity>(true, Header::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<uint32_t>(caller));
    std::string text;
    if (request.serialize(text, true) != 0) return kXmlSerializeFailed;
    return answerOf<Sec_sharingGetUsersAndGroupsList, Sec_sharingGetUsersAndGroupsList_t>(tag, tran, xml, text.c_str());
}

// The capability procedures take the caller and the request as it came.
template <class Procedure, class Record>
long answerForCaller(const char* tag, DBtran* tran, FkMessageBase&, int caller, std::string& xml) {
    const std::string text = xml;
    return answerOf<Procedure, Record>(tag, tran, xml, caller, text.c_str());
}

template <class Request>
std::unique_ptr<FkMessageBase> make() {
    return std::make_unique<Request>();
}

// One request of the entry: its message type (the class key of its
// request class), the worker's tag and log lines, and its procedure.
struct SharingWorker {
    unsigned long messageType;
    const char* tag;
    const char* received;
    const char* failed;
    std::unique_ptr<FkMessageBase> (*request)();
    long (*answer)(const char* tag, DBtran* tran, FkMessageBase& request, int caller, std::string& xml);
};

const SharingWorker kWorkers[] = {
    {0x26B71663, "EvAppMgr::GetAllUsersAndGroupsList",
     "Received request to get users and groups list for sharing operation",
     "Request to get users and groups list operation completed with error [%s]",
     make<GuiServer::GetAllUsersAndGroupsListRequest>, usersAndGroups},
    {0x26399E03, "EvAppMgr::GetUserAndGroupListSharingCap",
     "Received request to get user and group sharing capability operation",
     "Request to get user and group sharing cap operation completed with error [%s]",
     make<GuiServer::GetUsersAndGroupsForSharingRequest>,
     answerForCaller<Sec_sharingGetUserAndGroupListSharingCap, Sec_sharingGetUserAndGroupListSharingCap_t>},
    {0x265099F0, "EvAppMgr::UpdateSharingCapabilitiesAssociations",
     "Received request to update cap associations operation",
     "Request to update cap associations operation completed with error [%s]",
     make<GuiServer::UpdateUsersAndGroupsForSharingRequest>,
     answerForCaller<Sec_sharingUpdateCapabilitesAndAssociations, Sec_sharingUpdateCapabilitesAndAssociations_t>},
};

const SharingWorker* workerOf(unsigned long messageType) {
    for (const SharingWorker& worker : kWorkers)
        if (worker.messageType == messageType) return &worker;
    return nullptr;
}

}  // namespace

long SecuritySharingHandlers::handleUserSharingXmlMsg(MessageInfo* info, unsigned long requestType,
                                                      unsigned long halvornId, unsigned long, unsigned long third,
                                                      long long, std::string& xml) {
    const SharingWorker* worker = workerOf(requestType);
    std::unique_ptr<FkMessageBase> request = worker ? worker->request() : nullptr;
    if (worker) {
        EvDebug::DebugLvl(worker->tag, 3, "%s", worker->received);
        EvDebug::DebugLvl(worker->tag, 3, "Input request [%s]", xml.c_str());
    }
    // Another type does nothing: its transaction commits and `xml` stays as it came.
    const long result = runXmlFrame(kUserSharing, info, xml, request.get(), [&](XmlCall& call) -> long {
        if (!worker) return 0;
        const long rc = worker->answer(worker->tag, call.tran, *request, static_cast<int>(third), call.xml);
        EvDebug::DebugLvl(worker->tag, 3, "Output response [%s]", call.xml.c_str());
        if (rc != 0) EvDebug::Error(worker->tag, worker->failed, call.xml.c_str());
        return rc;
    });
    if (result != 0) {
        KZGui::GenericResp answer;
        std::string text;
        if (answer.unserialize(xml) == 0) genericResponseCode(answer, &text);
        EvDebug::DebugLvl(kTag, 7, "Error controlling sharing system for halvorn [%lu]. Error [%s]", halvornId,
                          text.c_str());
        EvDebug::DebugLvl(kTag, 3, "Sending Error to GUI [%s]", xml.c_str());
    }
    return result;
}
