// The bare-metal recovery response files of a client: the console deletes
// them by their time keys or stores an edited one. Both change what a
// recovery of the client will use, so the caller must manage the client.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <list>
#include <string>

namespace {

constexpr long kHalvorn = 2;

// The application type the files are kept under: 33 when the flag is set, else 29.
unsigned long responseFileType(int64_t flag) { return flag != 0 ? 33 : 29; }

unsigned long clientOf(FkMessageBase& request, const FkField& clientField) {
    const auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, clientField);
    return client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
}

bool mayManageClient(XmlCall& call, const FkField& clientField) {
    const unsigned long clientId = clientOf(*call.request, clientField);
    return call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(clientId)) == 1;
}
bool mayDelete(XmlCall& call) { return mayManageClient(call, KZGui::DeleteResponseFileReqFields::client); }
bool mayEdit(XmlCall& call) { return mayManageClient(call, KZGui::EditResponseFileReqFields::client); }

constexpr auto kDeleteResponseFiles =
    XmlFrame::console("EvAppMgr::onMsgDeleteResponseFileReq")
        .sets(KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .rights(mayDelete)
        .lines(kErrorLines.withDecode("Error [%d] sreturned from unserialize.")
                   .withEncode("Error [%d] returned from KZGui::GenericResp::serialize."));

constexpr auto kEditResponseFile =
    XmlFrame::console("EvAppMgr::onMsgEditResponseFileReq")
        .sets(KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem, ResponseFile::RegisterSubsystem)
        .rights(mayEdit)
        .lines(kErrorLines);

long deleteResponseFiles(XmlCall& call, KZGui::DeleteResponseFileReq& request) {
    namespace Field = KZGui::DeleteResponseFileReqFields;
    std::list<std::string> names;
    if (const std::vector<int64_t>* times = request.getlistint64(Field::times, false))
        for (int64_t time : *times) {
            EvDebug::Error(call.frame.tag, "Date [%ld] ", static_cast<long>(time));
            names.push_back(std::to_string(time));
        }
    ExtendedProperties files(clientOf(request, Field::client), responseFileType(request.getint64(Field::flag)));
    if (files.removeProperties(names, nullptr, nullptr) != 0) {
        EvDebug::Error(call.frame.tag, "Failed to Delete Properties");
        return call.fail(std::string("Failed to delete RespnoseFiles"));
    }
    return call.respondGeneric();
}

long editResponseFile(XmlCall& call, KZGui::EditResponseFileReq& request) {
    namespace Field = KZGui::EditResponseFileReqFields;
    const auto* bean = request.getObjectAccessor<ResponseFile::ResponseFileBean>(false, Field::responseFile);
    std::string document;
    if (int rc = bean ? bean->serialize(document, false) : -1) {
        EvDebug::Error(call.frame.tag, "Error [%d] returned from KZGui::EditResponseFileReq::Reponsefile serialize.",
                       rc);
        return call.fail(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
    }
    const auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, Field::client);
    if (client && !isEntityId(client->getint64(KzEntities::ClientEntityFields::clientId))) {
        EvDebug::Error(call.frame.tag, "Client id [%lld] names no client",
                       static_cast<long long>(client->getint64(KzEntities::ClientEntityFields::clientId)));
        return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    }
    ExtendedProperties files(clientOf(request, Field::client), responseFileType(request.getint64(Field::flag)));
    unsigned long time = 0;
    if (files.setQuendalResponseFile(document, time, nullptr) != 0) {
        EvDebug::Error(call.frame.tag, "Error returned from ExtendedProperties.setQuendalResponseFile");
        return call.fail(std::string("Failed to get RespnoseFile"));
    }
    KZGui::EditResponseFileResp response;
    response.setint64(KZGui::EditResponseFileRespFields::time, static_cast<int64_t>(time));
    return call.respond(response);
}

}  // namespace

long EntitySettingHandlers::onMsgDeleteResponseFileReq(MessageInfo* info, std::string& xml) {
    KZGui::DeleteResponseFileReq request;
    return runXmlFrame(kDeleteResponseFiles, info, xml, &request,
                       [&](XmlCall& call) { return deleteResponseFiles(call, request); });
}

long EntitySettingHandlers::onMsgEditResponseFileReq(MessageInfo* info, std::string& xml) {
    KZGui::EditResponseFileReq request;
    return runXmlFrame(kEditResponseFile, info, xml, &request,
                       [&](XmlCall& call) { return editResponseFile(call, request); });
}
