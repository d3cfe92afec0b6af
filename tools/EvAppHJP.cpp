// The HJP requests of the console: an operation on one HJP, the list of HJPs,
// the application types open to them and one HJP's definition, each answered
// from its procedure.

#include "tools/EvAppHJP.h"

#include "Db/Proc/AppHJPListReq.h"
#include "Db/Proc/AppHJPavailAppTypesReq.h"
#include "Db/Proc/AppHJPdefinitionReq.h"
#include "Db/Proc/AppHJPoperations.h"
#include "catalogue/AuditAlert.h"
#include "catalogue/AuditCondition.h"
#include "catalogue/HjpOperation.h"
#include "catalogue/HjpRequestType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericResponse.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "tools/ToolsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace Request = EVGui::AppHJPoperationsReqFields;
namespace Client = KzEntities::ClientEntityFields;

constexpr long kBadArguments = 0xA0007;
constexpr long kDatabaseFailed = -1;
constexpr const char* kNoHjpName = "No HJP Name Specified";

// The request's rows stand when its answer is a success: the handlers' work
// commits, a failure answered rolls back.
constexpr auto kHandleHJPMsg = XmlFrame::generic("EvAppHJP::HandleHJPMsg")
                                   .checksSession(XmlSession::EveryType)
                                   .closedSessionLine("BrowserSessionId [%ld] has been closed.")
                                   .owned();

using HjpHandler = long (EvAppHJP::*)(std::string& xml, std::string& errorText, DBtran* tran);

struct HjpRoute {
    unsigned long messageType;
    HjpHandler handler;
    // The handler changes rows and answers its outcome as a generic response;
    // the reads hand on their procedure's text as it came.
    bool writes;
};

constexpr HjpRoute kRoutes[] = {
    {HjpRequestType::Operations, &EvAppHJP::handle_AppHJPoperationsReq, true},
    {HjpRequestType::List, &EvAppHJP::handle_AppHJPListReq, false},
    {HjpRequestType::AvailableAppTypes, &EvAppHJP::handle_AppHJPavailAppTypesReq, false},
    {HjpRequestType::Definition, &EvAppHJP::handle_AppHJPGetHJPdefinitionReq, false},
};

const HjpRoute* routeOf(unsigned long messageType) {
    for (const HjpRoute& route : kRoutes)
        if (route.messageType == messageType) return &route;
    return nullptr;
}

// What an operation is audited and alerted as.
struct OperationKind {
    int64_t operation;
    const char* word;
    unsigned long message;
};

constexpr OperationKind kOperations[] = {
    {HjpOperation::Add, "Add", Msg::HjpAdded},
    {HjpOperation::Delete, "Delete", Msg::HjpDeleted},
    {HjpOperation::Update, "Update", Msg::HjpUpdated},
    {HjpOperation::Clone, "Clone", Msg::HjpCloned},
};

const OperationKind* operationOf(int64_t operation) {
    for (const OperationKind& kind : kOperations)
        if (kind.operation == operation) return &kind;
    return nullptr;
}

// One audit parameter and one alert comment of `message` with `argument`.
template <class Argument>
void note(EvGuiAudit& audit, EvAlertEx& alert, unsigned long message, const Argument& argument) {
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(message), true);
    parameter << argument;
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    alert.SetComments(message);
    alert << argument;
}

// The four lists of a successful operation, item by item.
void noteLists(EvGuiAudit& audit, EvAlertEx& alert, EVGui::AppHJPoperationsReq& request) {
    const std::pair<const FkField*, unsigned long> clientLists[] = {
        {&Request::firstClients, Msg::HjpFirstListClient}, {&Request::secondClients, Msg::HjpSecondListClient}};
    for (const auto& [field, message] : clientLists)
        if (auto* items = request.getlistobject<KzEntities::ClientEntity>(*field, false))
            for (const KzEntities::ClientEntity& item : *items)
                note(audit, alert, message,
                     item.isSet(Client::clientName) ? item.getstring(Client::clientName) : std::string("???"));
    const std::pair<const FkField*, unsigned long> typeLists[] = {
        {&Request::firstAppTypes, Msg::HjpFirstListAppType}, {&Request::secondAppTypes, Msg::HjpSecondListAppType}};
    for (const auto& [field, message] : typeLists)
        if (auto* items = request.getlistobject<EVGui::AppTypes>(*field, false))
            for (const EVGui::AppTypes& item : *items)
                note(audit, alert, message, item.getstring(EVGui::AppTypesFields::appTypeName));
}

// The audit and the alert of an operation made: the HJP, the operation and its lists.
void auditOperation(EVGui::AppHJPoperationsReq& request, const OperationKind& operation, const std::string& name,
                    long hjpId, const std::string& cloneName, unsigned long long userId) {
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(userId), nullptr);
    alert.setClientId(hjpId, nullptr);
    alert.setAlert(AuditAlert::HjpOperation, nullptr);
    alert.setCondition(AuditCondition::HjpChanged);
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(Msg::HjpOperation), static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(Msg::AuditHjpName), true);
    parameter << name;
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    parameter.SetMessageID(static_cast<int>(operation.message), true);
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    alert.SetComments(operation.message);
    if (operation.operation == HjpOperation::Clone) alert << cloneName;
    noteLists(audit, alert, request);
    audit.guiAudit(0);
    alert.sendAlert(AuditAlert::HjpOperation, AuditCondition::HjpChanged, 0);
}

// The procedure's text as the answer of a read: the expected response as it
// came, a generic response read for its text, nothing (the front answers).
template <class Response, class Procedure>
long answerRead(EvAppHJP& hjp, const char* tag, Procedure& procedure, std::string& xml, std::string& errorText) {
    xml.clear();
    if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) {
        errorText = procedure.getErrorString();
        EvDebug::Error(tag, "Received error issuing request to DB [%s].", errorText.c_str());
        return kDatabaseFailed;
    }
    Response response;
    if (!xml.empty() && response.unserialize(xml) != 0) return hjp.handle_GenericResp(tag, xml, errorText);
    EvDebug::Debug(tag, "Returning Success");
    return 0;
}

}  // namespace

EvAppHJP::EvAppHJP() : m_localeId(0), m_userId(0), m_hostNumber(0), m_message{}, m_info(nullptr) {}

long EvAppHJP::HandleHJPMsg(MessageInfo* info, unsigned long hostNumber, unsigned long locale, unsigned long userId,
                            unsigned long messageType, std::string& xml) {
    m_hostNumber = hostNumber;
    setlocaleId(static_cast<long long>(locale));
    m_userId = userId;
    setMinfo(info);
    return runXmlFrame(kHandleHJPMsg, info, xml, nullptr, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        setlocaleId(static_cast<long long>(info->requestValue()));
        EvDebug::DebugLvl(tag, 7, "XML Message received from GUI : %s ", call.xml.c_str());
        std::string errorText;
        long result = 0;
        const HjpRoute* route = routeOf(messageType);
        if (route) result = (this->*route->handler)(call.xml, errorText, call.tran);
        EvDebug::DebugLvl(tag, 7, "XML Message send to GUI : %s ", call.xml.c_str());
        if (result != 0 || call.xml.empty()) {
            EvEvent().evPrintf(Msg::RequestNotCompleted, m_message, sizeof m_message, 0);
            return call.answerFailure(kXmlDispatchFailed, m_message);
        }
        if (!route || !route->writes) return 0;
        // A generic answer of a failure undoes what the request wrote.
        KZGui::GenericResp answered;
        std::string text;
        if (answered.unserialize(call.xml) == 0)
            if (const long code = genericResponseCode(answered, &text)) return call.answerFailure(code, text);
        return 0;
    });
}

long EvAppHJP::handle_AppHJPoperationsReq(std::string& xml, std::string& errorText, DBtran* tran) {
    (void)errorText;  // every outcome is answered in `xml`
    const char* tag = "EvAppHJP::handle_AppHJPoperationsReq";
    EVGui::AppHJPoperationsReq request;
    if (request.unserialize(xml) != 0)
        return returnGenericResp(tag, xml, kXmlUnserializeFailed, kUnserializeFailedText);
    const auto* hjp = request.getObjectAccessor<KzEntities::ClientEntity>(false, Request::hjp);
    const bool named = hjp && hjp->isSet(Client::clientName);
    const std::string name = named ? hjp->getstring(Client::clientName) : kNoHjpName;
    const long hjpId = hjp && hjp->isSet(Client::clientId) ? static_cast<long>(hjp->getint64(Client::clientId)) : 0;
    const auto* clone = request.getObjectAccessor<KzEntities::ClientEntity>(false, Request::clone);
    const std::string cloneName =
        clone && clone->isSet(Client::clientName) ? clone->getstring(Client::clientName) : "No Clone Name Specified";

    const int64_t number = request.getint64(Request::operation);
    const OperationKind* known = operationOf(number);
    EvDebug::Debug(tag, "Received HJP Operation Request for hjp[%s], clone[%s], operation[%s], user[%lu]", name.c_str(),
                   cloneName.c_str(), known ? known->word : "Unknown", static_cast<unsigned long>(m_userId));

    long code = 0;
    std::string text;
    if (!known || !named) {
        code = kBadArguments;
        text = "Bad Arguments specified.";
    } else {
        SprocWrapper<AppHJPoperations, AppHJPoperations_t> procedure(tag, tran);
        const std::string requestXml = request.getSerializedXMLString();
        procedure.getCursor()->setValues(static_cast<int>(m_userId),
                                         static_cast<int>(EvExternal(0).getLCID(m_localeId)), requestXml.c_str());
        xml.clear();
        KZGui::GenericResp response;
        if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) {
            code = kDatabaseFailed;
            text = procedure.getErrorString();
        } else if (!xml.empty() && response.unserialize(xml) != 0) {
            code = kXmlUnserializeFailed;
            text = kUnserializeFailedText;
        } else if (!xml.empty()) {
            code = genericResponseCode(response, &text);
        }
    }
    // Only an operation the procedure made is audited and alerted.
    if (code == 0) auditOperation(request, *known, name, hjpId, cloneName, m_userId);
    return returnGenericResp(tag, xml, code, text.c_str());
}

long EvAppHJP::handle_AppHJPListReq(std::string& xml, std::string& errorText, DBtran* tran) {
    const char* tag = "EvAppHJP::handle_AppHJPListReq";
    EvDebug::Debug(tag, "Received HJP List Request for user[%lu]", static_cast<unsigned long>(m_userId));
    SprocWrapper<AppHJPListReq, AppHJPListReq_t> procedure(tag, tran);
    procedure.getCursor()->setValues(static_cast<int>(m_userId));
    return answerRead<EVGui::AppHJPListResp>(*this, tag, procedure, xml, errorText);
}

long EvAppHJP::handle_AppHJPavailAppTypesReq(std::string& xml, std::string& errorText, DBtran* tran) {
    const char* tag = "EvAppHJP::handle_AppHJPavailAppTypesReq";
    EvDebug::Debug(tag, "Received HJP appType List Request for user[%lu]", static_cast<unsigned long>(m_userId));
    SprocWrapper<AppHJPavailAppTypesReq, AppHJPavailAppTypesReq_t> procedure(tag, tran);
    procedure.getCursor()->setValues(static_cast<int>(m_userId));
    return answerRead<EVGui::AppHJPgetAvailAppTypesResp>(*this, tag, procedure, xml, errorText);
}

long EvAppHJP::handle_AppHJPGetHJPdefinitionReq(std::string& xml, std::string& errorText, DBtran* tran) {
    const char* tag = "EvAppHJP::handle_AppHJPGetHJPdefinitionReq";
    EVGui::AppHJPGetHJPdefinitionReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    const auto* hjp =
        request.getObjectAccessor<KzEntities::ClientEntity>(false, EVGui::AppHJPGetHJPdefinitionReqFields::hjp);
    const std::string name = hjp && hjp->isSet(Client::clientName) ? hjp->getstring(Client::clientName) : kNoHjpName;
    const long hjpId = hjp && hjp->isSet(Client::clientId) ? static_cast<long>(hjp->getint64(Client::clientId)) : 0;
    EvDebug::Debug(tag, "Received HJP List Request for user[%lu], hjpId[%ld], hjpName[%s]",
                   static_cast<unsigned long>(m_userId), hjpId, name.c_str());
    SprocWrapper<AppHJPdefinitionReq, AppHJPdefinitionReq_t> procedure(tag, tran);
    procedure.getCursor()->setValues(static_cast<int>(m_userId), static_cast<int>(hjpId), name.c_str());
    return answerRead<EVGui::AppHJPGetHJPdefinionResp>(*this, tag, procedure, xml, errorText);
}

long EvAppHJP::returnGenericResp(const char* tag, std::string& out, long code, const char* text) {
    return ::returnGenericResp(tag, out, code, text);
}

long EvAppHJP::returnGenericResp(const char* tag, std::string& out, long code, const std::wstring& text) {
    return returnGenericResp(tag, out, code, FXString::ToString(text).c_str());
}

long EvAppHJP::handle_GenericResp(const char* tag, std::string& xml, std::string& errorText) {
    return ::handle_GenericResp(tag, xml, errorText);
}
