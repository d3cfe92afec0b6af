// The database archiving screens' questions about a source database, on the
// console road of the XML frame: every failure answers an App::GenericResp
// of code 1. The caller must hold the browse right on the source.

#include "Db/Proc/DbArchiveGetDrivingTableSchema.h"
#include "agents/AgentsHandlers.h"
#include "agents/DbArchiveSchema.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <memory>
#include <string>

namespace {

using namespace db_archive;
namespace Ent = KzEntities::GenericEntityFields;

constexpr long kFailed = 1;
constexpr int64_t kOracle = 22, kSqlServer = 81;

// The source entity of a request: its field 1 in every one of the four.
KzEntities::GenericEntity* sourceOf(FkMessageBase& request) {
    return request.getObjectAccessor<KzEntities::GenericEntity>(true, 1, 1);
}

unsigned long clientOfInstance(int64_t instanceId, int64_t* appType) {
    std::optional<ApplicationRows::EntityPlace> place;
    ApplicationRows::EntityIds ids;
    ids.instanceId = static_cast<unsigned long>(instanceId);
    if (ApplicationRows::firstPlace(ApplicationRows::Below::Instance, ids, place, nullptr) != 0 || !place) return 0;
    if (appType) *appType = static_cast<int64_t>(place->appTypeId);
    return place->clientId;
}

// The tool runs on the source's client: the caller browses that client's instance.
bool mayBrowseSource(XmlCall& call) {
    KzEntities::GenericEntity& source = *sourceOf(*call.request);
    long clientId = static_cast<long>(source.getint64(Ent::clientId));
    const long instanceId = static_cast<long>(source.getint64(Ent::instanceId));
    if (!clientId) clientId = static_cast<long>(clientOfInstance(instanceId, nullptr));
    return call.security.canBrowse(call.userId, static_cast<long>(source.getint64(Ent::halvornId)), clientId,
                                   static_cast<long>(source.getint64(Ent::appTypeId)), instanceId, 0, 0) != 0;
}

constexpr XmlFrame frameOf(const char* tag, const char* encodeFailureLine) {
    return XmlFrame::ownResponse(tag, encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem, Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .rights(mayBrowseSource)
        .lines(kDefaultLines.withEncode(encodeFailureLine));
}

constexpr XmlFrame kSchemaTableMapping = frameOf(
    "onMsgGetDbArchiveSchemaTableMapping", "ErrorCode [%d] return from Jov::GetSchemaTableMappingResp::serialize.");
constexpr XmlFrame kOraclePdbList =
    frameOf("onMsgGetOraclePdbList", "ErrorCode [%d] return from Jov::GetOraclePdbListResp::serialize.");
constexpr XmlFrame kDrivingTableSchema = frameOf(
    "onMsgGetDbArchiveDrivingTableSchemaInfo", "ErrorCode [%d] return from Jov::GetDrivingTableSchemaResp::serialize.");
constexpr XmlFrame kTargetTableHierarchy =
    frameOf("onMsgGetDbArchiveTargetTableSchemaInfo", "ErrorCode [%d] Failed to unserialize App::GenericResp.");

std::string textOf(XmlCall& call, long messageId) { return call.event.evPrintf(static_cast<unsigned long>(messageId)); }

// A source without its agent type takes client, type and names from the
// instance's first application; the completed request replaces the text.
void complete(XmlCall& call, const char* tag) {
    KzEntities::GenericEntity& source = *sourceOf(*call.request);
    if (source.getint64(Ent::appTypeId) != 0) return;
    const int64_t instanceId = source.getint64(Ent::instanceId);
    int64_t appType = 0;
    const unsigned long clientId = clientOfInstance(instanceId, &appType);
    if (!clientId) {
        EvDebug::Error(tag, "Error :Unable to get clientId, appTypeId for instanceId [%d]",
                       static_cast<int>(instanceId));
        return;
    }
    std::string clientName;
    KZClient(clientId).getShortName(clientName);
    char instanceName[1024] = {};
    EvExternal(0).getInstanceName(static_cast<int>(instanceId), instanceName);
    source.setint64(Ent::appTypeId, appType);
    source.setint64(Ent::clientId, static_cast<int64_t>(clientId));
    source.setstring(Ent::clientName, clientName);
    source.setstring(Ent::instanceName, instanceName);
    call.request->serialize(call.xml, false);
}

struct Capture {
    int mode;
    std::string pdb = {}, schema = {}, drivingTable = {};
    int levels[3] = {-1, -1, -1};
};

// The source's facts into `call.xml`: the SQL Server agent answers type 81
// when `sqlServerToo`, the tool every other type; the result, with the
// failure's text in `errorText`.
int captureInto(AgentsHandlers& manager, XmlCall& call, const Capture& c, bool sqlServerToo, std::string& errorText) {
    KzEntities::GenericEntity& source = *sourceOf(*call.request);
    if (sqlServerToo && source.getint64(Ent::appTypeId) == kSqlServer) {
        return manager.getSQLDbArchiveInfo(call.xml);
    }
    return manager.runClDbArchiveGetSchema(c.mode, static_cast<int>(source.getint64(Ent::clientId)),
                                           static_cast<int>(source.getint64(Ent::instanceId)), c.pdb, c.schema,
                                           c.drivingTable, c.levels[0], c.levels[1], c.levels[2], call.xml, errorText);
}

// The client's answer as `Response`, or its own App::GenericResp passed on.
template <class Response>
long answerDecoded(XmlCall& call, const std::string& undecodedText, const char* responseLine) {
    KzXMLContextInfo context;
    std::unique_ptr<FkMessageBase> decoded(XMLDecoder().unSerialize(call.xml, &context));
    if (!decoded) {
        EvDebug::Error(call.frame.tag, "%s", " Error. Failed to unserialize XML decoder Object. ");
        return call.answerFailure(kFailed, undecodedText);
    }
    if (decoded->getTagID() == App::GenericResp().getTagID()) {
        std::string text;
        if (const long code = genericResponseCode(*decoded, &text)) return call.answerFailure(code, text);
        return call.respond(Response());
    }
    Response response;
    if (int rc = response.unserialize(call.xml)) {
        EvDebug::Error(call.frame.tag, responseLine, rc);
        return call.answerFailure(kFailed, textOf(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
    }
    return call.respond(response);
}

long schemaTableMapping(AgentsHandlers& manager, XmlCall& call) {
    complete(call, call.frame.tag);
    auto& request = call.requestAs<Jov::GetSchemaTableMappingReq>();
    namespace Req = Jov::GetSchemaTableMappingReqFields;
    Capture capture{request.getint64(Req::listUsers) != 0 ? Get_UserList_Mode : Get_SchemaList_Mode,
                    request.getstring(Req::pdbName)};
    std::string errorText;
    if (int rc = captureInto(manager, call, capture, true, errorText)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from runClDbArchiveGetSchema", rc);
        return call.answerFailure(kFailed,
                                  errorText.empty() ? textOf(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR) : errorText);
    }
    return answerDecoded<Jov::GetSchemaTableMappingResp>(
        call, textOf(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR),
        "ErrorCode [%d] returned, unserializing GetSchemaTableMappingResp.");
}

long oraclePdbList(AgentsHandlers& manager, XmlCall& call) {
    const int64_t appType = sourceOf(*call.request)->getint64(Ent::appTypeId);
    if (appType != kOracle) {
        EvDebug::Error(call.frame.tag, "Specified apptypeId [%d] is not supported", static_cast<int>(appType));
        return call.answerFailure(kFailed, textOf(call, Msg::ApplicationTypeNotSupported));
    }
    std::string errorText;
    if (int rc = captureInto(manager, call, Capture{Get_PdbList_Mode}, false, errorText)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from runClDbArchiveGetSchema", rc);
        return call.answerFailure(kFailed,
                                  errorText.empty() ? textOf(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR) : errorText);
    }
    return answerDecoded<Jov::GetOraclePdbListResp>(call, std::string(),
                                                    "ErrorCode [%d] returned, unserializing GetOraclePdbListResp.");
}

std::string ends(const std::string& text, bool head) {
    constexpr size_t kShown = 30;
    if (text.size() <= kShown) return text;
    return head ? text.substr(0, kShown) : text.substr(text.size() - kShown);
}

long drivingTableSchema(AgentsHandlers& manager, XmlCall& call) {
    const std::string received = call.xml;
    auto& request = call.requestAs<App::GetDrivingTableSchemaReq>();
    namespace Req = App::GetDrivingTableSchemaReqFields;
    Capture capture{Get_SchemaDetails_Mode, "", request.getstring(Req::schemaName),
                    request.getstring(Req::drivingTable)};
    std::string errorText;
    if (int rc = captureInto(manager, call, capture, false, errorText)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from runClDbArchiveGetSchema.", rc);
        return call.answerFailure(kFailed, errorText);
    }
    EvDebug::DebugLvl(call.frame.tag, 1, "runClDbArchiveGetSchema returned success; head: %s|tail:%s",
                      ends(call.xml, true).c_str(), ends(call.xml, false).c_str());
    if (const size_t at = call.xml.find("<database"); at != std::string::npos) {
        call.xml.erase(0, at);
        EvDebug::DebugLvl(call.frame.tag, 1, "Index of <database : %zd", static_cast<ssize_t>(at));
    }
    DbArchiveGetDrivingTableSchema schema(nullptr);
    schema.setValues(received.c_str(), call.xml.c_str());
    if (getOneRow(&schema, false, -1, 0) != 0 || !schema.getDataPtr()->outXml) {
        EvDebug::Error(call.frame.tag, "%s", "Error. Failed to get XML string from DbArchiveGetDrivingTableSchema");
        return call.answerFailure(kFailed, std::string());
    }
    call.xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + schema.getDataPtr()->outXml;
    App::GetDrivingTableSchemaResp response;
    if (int rc = response.unserialize(call.xml)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] return from JOV::DbArchiveGetDrivingTableSchema::serialize.",
                       rc);
        return call.respond(App::GetDrivingTableSchemaResp());
    }
    EvDebug::DebugLvl(call.frame.tag, 1, "Response: [%s]", response.logXML().c_str());
    return call.respond(response);
}

long targetTableHierarchy(AgentsHandlers& manager, XmlCall& call) {
    complete(call, "onMsgGetDbArchiveTargetTableSchemaInfo");
    auto& request = call.requestAs<App::GetTargetTableHierarchyReq>();
    namespace Req = App::GetTargetTableHierarchyReqFields;
    Capture capture{Get_SchemaDetailsFromClient_Mode, "", request.getstring(Req::schemaName),
                    request.getstring(Req::drivingTable)};
    capture.levels[0] = static_cast<int>(request.getint64(Req::level1));
    capture.levels[1] = static_cast<int>(request.getint64(Req::level2));
    capture.levels[2] = static_cast<int>(request.getint64(Req::level3));
    constexpr const char* kTag = "onMsgGetDbArchiveDrivingTableSchemaInfo";
    std::string errorText;
    if (int rc = captureInto(manager, call, capture, true, errorText)) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned from runClDbArchiveGetSchema.", rc);
        return call.answerFailure(kFailed, errorText.empty() ? textOf(call, Msg::GUIMSG_GENERIC_FAILURE) : errorText);
    }
    EvDebug::DebugLvl(kTag, 6, "Response for App::GetTargetTableHierarchyReq %s", call.xml.c_str());
    return 0;  // the client's XML is the answer as it came
}

}  // namespace

long AgentsHandlers::onMsgGetDbArchiveSchemaTableMapping(MessageInfo* info, std::string& xml) {
    Jov::GetSchemaTableMappingReq request;
    return runXmlFrame(kSchemaTableMapping, info, xml, &request,
                       [this](XmlCall& call) { return schemaTableMapping(*this, call); });
}

long AgentsHandlers::onMsgGetOraclePdbList(MessageInfo* info, std::string& xml) {
    Jov::GetOraclePdbListReq request;
    return runXmlFrame(kOraclePdbList, info, xml, &request,
                       [this](XmlCall& call) { return oraclePdbList(*this, call); });
}

long AgentsHandlers::onMsgGetDbArchiveDrivingTableSchemaInfo(MessageInfo* info, std::string& xml) {
    App::GetDrivingTableSchemaReq request;
    return runXmlFrame(kDrivingTableSchema, info, xml, &request,
                       [this](XmlCall& call) { return drivingTableSchema(*this, call); });
}

long AgentsHandlers::onMsgGetDbArchiveTargetTableSchemaInfo(MessageInfo* info, std::string& xml) {
    App::GetTargetTableHierarchyReq request;
    return runXmlFrame(kTargetTableHierarchy, info, xml, &request,
                       [this](XmlCall& call) { return targetTableHierarchy(*this, call); });
}

int AgentsHandlers::getSQLDbArchiveInfo(std::string& xml) { return CSQLServerDll().GetArchiveInfo(xml); }
