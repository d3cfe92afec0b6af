// E-mail policy associations: the store worker over
// AppEmailConfigPolicyAssocSetInfo, the get request and the PST-ingestion
// tasks (discovery type 9).

#include "Db/Proc/AppEmailConfigPolicyAssocSetInfo.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericResponse.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/mail/EmailDiscoveryTypes.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kStoreTag = "setEmailPolicyConfiguration";
constexpr const char* kGetTag =
    "long int EvAppMgr::onMsgGetEmailPolicyConfigurationRequest(MessageInfo*, long unsigned int, std::string&)";
constexpr const char* kPstTag = "PstIngestionTasks";
constexpr long kStoreFailed = -1;

// Only a request of its own type is decoded (the others go to the procedure
// as they came); one that does not decode is answered after its line.
constexpr auto kGetAssociations =
    XmlFrame::generic(kGetTag)
        .sets(Jov::RegisterSubsystem)
        .decodesOnCall()
        .lines(kDefaultLines.withDecode("ErrorCode [%d] returned from Jov::GetEmailPolicyAssociationReq::unserialize."))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

void setStatus(Jov::EmailAssociationsResp& reply, long code) {
    setNestedJovGenericResponse(reply, Jov::EmailAssociationsRespFields::response, code, "");
}

KzEntities::SubClientEntity* subclientOf(Jov::EmailPolicyAssociation* association) {
    return association ? association->getObjectAccessor<KzEntities::SubClientEntity>(
                             false, Jov::EmailPolicyAssociationFields::subclient)
                       : nullptr;
}

}  // namespace

long ReportsMailHandlers::setEmailPolicyConfiguration(MessageInfo*, std::string& xml) {
    EvDebug::DebugLvl(kStoreTag, 7, "Calling AppEmailConfigPolicyAssocSetInfo with input: [%s]", xml.c_str());
    SprocWrapper<AppEmailConfigPolicyAssocSetInfo, AppEmailConfigPolicyAssocSetInfo_t> procedure(
        "long int EvAppMgr::setEmailPolicyConfiguration(MessageInfo*, std::string&)", nullptr);
    const std::string input = xml;
    procedure.getCursor()->setValues(input.c_str());
    Jov::EmailAssociationsResp reply;
    if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) {
        EvDebug::Error(kStoreTag, "%s", "Error. Failed to get XML string from AppEmailConfigPolicyAssocSetInfo");
        setStatus(reply, kStoreFailed);
    } else if (int rc = reply.unserialize(xml)) {
        EvDebug::Error(kStoreTag, "ErrorCode [%d] return from Jov::EmailAssociationsResp::unserialize.", rc);
    }
    const int rc = reply.serialize(xml);
    if (rc != 0) {
        EvDebug::Error(kStoreTag, "ErrorCode [%ld] return from Jov::EmailAssociationsResp::serialize.",
                       static_cast<long>(rc));
        xml = "";
    }
    return rc;
}

long ReportsMailHandlers::onMsgGetEmailPolicyConfigurationRequest(MessageInfo* info, unsigned long messageType,
                                                                  std::string& xml) {
    Jov::GetEmailPolicyAssociationReq request;
    return runXmlFrame(kGetAssociations, info, xml, &request, [&](XmlCall& call) -> long {
        if (messageType == request.getTagID()) {
            if (call.decode() != 0)
                return call.answerFailure(Msg::GUIMSG_XML_SERIAL_FAILED_ERR,
                                          EvEvent().evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR));
            if (request.getint64(Jov::GetEmailPolicyAssociationReqFields::discoverType) == EmailDiscovery::kPstTasks)
                return getExchangePstTasks(request, call.xml);
        }
        std::string output;
        if (int rc = App_ExecuteSP::executeStoredProcedure(messageType, call.xml, output, nullptr, &call.text)) {
            EvDebug::Error(kGetTag, "Error [%d] returned on executing the stored procedure for XML.", rc);
            return rc;
        }
        call.xml = output;
        return 0;
    });
}

long ReportsMailHandlers::getExchangePstTasks(Jov::GetEmailPolicyAssociationReq& request, std::string& xml) {
    auto* association = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::GetEmailPolicyAssociationReqFields::association);
    KzEntities::SubClientEntity* subclient = subclientOf(association);
    long status = 0;
    if (!subclient) {
        status = Msg::RequestWithoutSubclient;
        EvDebug::Error(kPstTag, "No subclient entity not found for given request %s ", xml.c_str());
    } else {
        const auto subclientId = static_cast<int>(subclient->getint64(KzEntities::SubClientEntityFields::subclientId));
        std::vector<Jov::EmailAssociation> tasks;
        std::string errorText;
        if (int rc = EmailPolicyAssociation().getEmailPolicyAssociation(
                association, static_cast<Jov::EmailDiscoverByType>(EmailDiscovery::kPstTasks), &tasks, errorText,
                nullptr)) {
            EvDebug::Error(kPstTag, "Failed getEmailPolicyAssociation() errorCode:%d errorMessage:%s ", rc,
                           errorText.c_str());
            return rc;
        }
        Jov::GetEmailAssociationsResp reply;
        reply.setlistobject(Jov::GetEmailAssociationsRespFields::associations, tasks);
        EvDebug::DebugLvl(kPstTag, 10, "Found %ld PST tasks for subclient %d", static_cast<long>(tasks.size()),
                          subclientId);
        if (reply.serialize(xml) != 0) {
            status = Msg::GUIMSG_XML_SERIAL_FAILED_ERR;
            EvDebug::Error(kPstTag, "%s", "Failed serialize getAllPstIngestionAssociations() response");
        }
    }
    if (status != 0) returnGenericResp(kPstTag, xml, status, EvEvent().evPrintf(status).c_str());
    return 0;
}

long ReportsMailHandlers::setExchangePstTasks(Jov::SetEmailPolicyAssociationReq& request, std::string& xml) {
    auto* association = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::SetEmailPolicyAssociationReqFields::association);
    KzEntities::SubClientEntity* subclient = subclientOf(association);
    auto* info = association ? association->getObjectAccessor<Jov::EmailDiscoverInfo>(
                                   false, Jov::EmailPolicyAssociationFields::discoverInfo)
                             : nullptr;
    if (!subclient || !subclient->isSet(KzEntities::SubClientEntityFields::subclientId) || !info ||
        !info->isSet(Jov::EmailDiscoverInfoFields::pstTasks)) {
        EvDebug::Error(kPstTag, "Missing required info in set PST call. check request: %s.", xml.c_str());
        returnGenericResp(kPstTag, xml, Msg::RequestWithoutSubclient,
                          EvEvent().evPrintf(Msg::RequestWithoutSubclient).c_str());
        return 0;
    }
    std::string errorText;
    if (int rc = EmailPolicyAssociation().setEmailPolicyAssociation(association, errorText, true, nullptr)) {
        EvDebug::Error(kPstTag, "Failed setEmailPolicyAssociation() errorCode:%d errorMessage:%s ", rc,
                       errorText.c_str());
        return rc;
    }
    Jov::EmailAssociationsResp reply;
    setStatus(reply, 0);
    if (int rc = reply.serialize(xml)) {
        EvDebug::Error(kPstTag, "%s", "Failed to serialize PST");
        returnGenericResp(kPstTag, xml, rc, EvEvent().evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR).c_str());
    }
    return 0;
}
