// The SQL Server requests that this server only hands on: the readiness
// check to the agent library (after the browse right on the client it
// names), two queries to the server database's procedures, whose failures
// are answered in their own responses, and the recovery points of a live
// browse, which become a snapshot clone request for the caller. The texts
// are logged in their log forms only.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// Takes one SQL Server XML request and picks a route by its message type. Control runs from
// onProcessXMLRequestSQL through runXmlFrame into SqlXmlRouter::route, and the two query routes
// and the clone route come back to the handler class through ExecuteStoredProcedure. One string,
// the call's xml, carries the request in and the answer out, so a route has to read what it needs
// before it overwrites that string. ExecuteStoredProcedure leaves the string empty on failure, and
// the query routes rely on this to know when to build their own error response.
constexpr const char* kTag = "EvAppMgr::onProcessXMLRequestSQL";
constexpr const char* kProcedureTag = "EvAppMgr::ExecuteStoredProcedure";
constexpr unsigned long kReadiness = 0x76479707;       // Api::SQLAppReadinessReq
constexpr unsigned long kRecoveryPoints = 0x160D130E;  // Jov::SetLiveBrowseRecoveryPointsReq
constexpr unsigned long kCloneRequest = 0x76644CDB;    // Api::SnapCloneOperationRequest
constexpr long kCloneOperation = 2;
constexpr long kFailed = 1;  // the code of every failure answered here
constexpr const char* kBackendFailure = "Failed to complete the operation with backend call failure.";

// The four registered sets are the ones whose message classes the routes below read and build:
// Api, App, Jov and KzEntities.
constexpr auto kProcessXMLRequestSQL =
    XmlFrame::ownCode(kTag, encodeCodeAnswer<Api::GenericResp>)
        .sets(Api::RegisterSubsystem, App::RegisterSubsystem, Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withEncode("Error [%d] returned from respErr::serialize."));

// A text as the log shows it: a message's log form (passwords masked), else its size.
std::string loggable(const std::string& text) {
    // The text is decoded only to obtain its log form. Text that yields no message is never
    // quoted, only measured: 120 such characters are logged as "(120 bytes, not a message)".
    KzXMLContextInfo context;
    std::unique_ptr<FkMessageBase> message(XMLDecoder().unSerialize(text, &context));
    return message ? message->logXML() : "(" + std::to_string(text.size()) + " bytes, not a message)";
}

// The failure answer of a query route: the response's error record
// (App::Record2197 at `errorField`) with code 1 and the back end's text.
template <class Response, const FkField& errorField>
int queryFailure(std::string& xml) {
    // The response class and its error field are template parameters, so each instantiation is a
    // plain function with the same signature and can sit in the route table as a pointer.
    Response response;
    // Passing true asks for the record to be created in the new response, which is why the pointer
    // is used without the null test that the false lookups below have.
    auto* error = response.template getObjectAccessor<App::Record2197>(true, errorField);
    error->setint64(App::Record2197Fields::errorCode, 1);
    error->setstring(App::Record2197Fields::errorMessage, kBackendFailure);
    return response.serialize(xml, true);
}

// One row per query that goes straight to a procedure. The failure builder overwrites xml and
// returns 0 on success. The log line must keep exactly one %d, because runQuery passes it the
// builder's int code as the only argument.
struct QueryRoute {
    unsigned long messageType;
    int (*failureAnswer)(std::string& xml);
    const char* serializeFailureLine;
};

// Searched from the top by message type, and the first match wins. A further query of this kind
// needs only a row here, with the response class and error field that its caller expects.
constexpr QueryRoute kQueryRoutes[] = {
    {0x1EED0F26,  // App::GetSQLClientInstanceReq
     queryFailure<App::GetSQLClientInstanceRsp, App::GetSQLClientInstanceRspFields::error>,
     "EvAppMgrSQL61(5017): -Error-: Failed to serialize error message with error [%d]."},
    {0x1E3494E2,  // App::SqlGetbrowseDataReq
     queryFailure<App::SqlGetbrowseDataRsp, App::SqlGetbrowseDataRspFields::error>,
     "EvAppMgrSQL61(5033): -Error-: Failed to serialize error message with error [%d]."},
};

// Lives for a single call: it is built as a temporary inside the frame's lambda and keeps only
// references, so it must not outlive the handler object or the XmlCall.
class SqlXmlRouter {
public:
    SqlXmlRouter(AgentsSqlserverHandlers& manager, XmlCall& call) : m_manager(manager), m_call(call) {}

    // The two types with their own logic are tested before the table. For example, 0x1E3494E2
    // matches neither constant, fails the first row, matches the second and goes to runQuery. A
    // type found nowhere is answered with code 1 and its number in decimal.
    long route(unsigned long messageType) {
        if (messageType == kReadiness) return readiness();
        if (messageType == kRecoveryPoints) return cloneRecoveryPoints();
        for (const QueryRoute& query : kQueryRoutes)
            if (query.messageType == messageType) return runQuery(query);
        EvDebug::Error(kTag, "No route for message type [%lu].", messageType);
        return m_call.answerFailure(kFailed, "The SQL Server request of message type [" + std::to_string(messageType) +
                                                 "] is not handled here.");
    }

private:
    long readiness() {
        Api::SQLAppReadinessReq request;
        const KzEntities::ClientEntity* client =
            request.unserialize(m_call.xml) == 0
                ? request.getObjectAccessor<KzEntities::ClientEntity>(false, Api::SQLAppReadinessReqFields::client)
                : nullptr;
        const long clientId =
            client ? static_cast<long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
        // Only a result of exactly 1 grants the browse right; any other value refuses the request
        // before the library is called.
        if (clientId &&
            m_call.security.canBrowse(m_call.userId, m_call.security.getLocalHalvornId(), clientId, 0, 0, 0, 0) != 1) {
            // The refusal text comes from the same security object that made the check, so it is
            // fetched right after it, then both logged and sent to the caller.
            const std::string refusal = m_call.security.getResponseString();
            EvDebug::Error(kTag, "User [%lu] may not check the readiness of client [%ld]: %s", m_call.userId, clientId,
                           refusal.c_str());
            return m_call.answerFailure(kFailed, refusal);
        }
        // The library takes the request and writes its answer into m_call.xml. The copy keeps
        // input and output in separate strings, so writing the answer cannot disturb the request
        // being read.
        const std::string text = m_call.xml;
        CSQLServerDll library;
        if (!library.RunSQLAppReadiness(text, m_call.xml))
            EvDebug::DebugLvl(kTag, 3, "%s", library.lastError().c_str());
        return 0;
    }

    long runQuery(const QueryRoute& query) {
        // The bool result is not needed here: a failed call leaves xml empty, and the next line
        // tests for that. A call that succeeds with no output is therefore also answered with the
        // failure response.
        m_manager.ExecuteStoredProcedure(query.messageType, m_call.xml);
        if (!m_call.xml.empty()) return 0;
        if (int rc = query.failureAnswer(m_call.xml)) {
            EvDebug::Error(kTag, query.serializeFailureLine, rc);
            // Drops whatever a failed serialization may have left, so that no partial response
            // goes out.
            m_call.xml.clear();
        }
        return 0;
    }

    // The user of the clone: the caller; a request header that names
    // another user is refused.
    bool cloneUser(Jov::SetLiveBrowseRecoveryPointsReq& request, long long& userId) {
        // Set before any check, so every path that returns true leaves the caller's own id in
        // userId, never one taken from the header.
        userId = static_cast<long long>(m_call.userId);
        auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
            false, Jov::SetLiveBrowseRecoveryPointsReqFields::header);
        auto* named = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                                   false, KzEntities::ProcessingInstructionInfoFields::user)
                             : nullptr;
        const long long headerUser = named ? named->getint64(KzEntities::UserEntityFields::id) : 0;
        // Zero covers three cases alike: no header, a header without a user, and a user whose id
        // is 0. With caller 12, a header id of 0 or 12 is accepted and 15 is refused.
        if (headerUser == 0) {
            EvDebug::DebugLvl(kTag, 4,
                              "EvAppMgrSQL61(5077): -Warn--: User to be used for clone operation request is [%d].",
                              static_cast<int>(userId));
            return true;
        }
        if (headerUser == userId) return true;
        EvDebug::Error(kTag, "The request header names user [%lld], not the caller [%lld]: the clone is refused.",
                       headerUser, userId);
        return false;
    }

    // Whether a point is one of SQL Server marked for the clone; a point
    // whose application data does not decode is not.
    static bool markedForClone(Jov::RecoveryPointsObject& point) {
        // The type is compared first, so the application data of other agents' points is never
        // decoded.
        if (point.getint64(Jov::RecoveryPointsObjectFields::appType) != static_cast<int64_t>(AppType::SqlServerCurrent))
            return false;
        Jov::RPAppData data;
        if (data.unserialize(point.getstring(Jov::RecoveryPointsObjectFields::appData)) != 0) return false;
        auto* detail = data.getObjectAccessor<Jov::Record518>(false, Jov::RPAppDataFields::detail);
        return detail && detail->getint64(Jov::Record518Fields::markedForClone) != 0;
    }

    long cloneRecoveryPoints() {
        Jov::SetLiveBrowseRecoveryPointsReq request;
        if (int rc = request.unserialize(m_call.xml)) {
            EvDebug::Error(kTag, "EvAppMgrSQL61(5051): -Error-: Failed to unserialize xml [%s] with error [%d].",
                           loggable(m_call.xml).c_str(), rc);
            return m_call.answerFailure(kFailed, "The recovery points of the request could not be read.");
        }
        long long userId = 0;
        // Ownership is settled before any part of the clone request is built, so a refused request
        // never reaches the procedure.
        if (!cloneUser(request, userId))
            return m_call.answerFailure(kFailed, "A clone may be requested only for the calling user.");
        Api::SnapCloneOperationRequest clone;
        clone.setint64(Api::SnapCloneOperationRequestFields::operation, kCloneOperation);
        auto* points = request.getlistobject<Jov::RecoveryPointsObject>(
            Jov::SetLiveBrowseRecoveryPointsReqFields::recoveryPoints, false);
        if (!points) return 0;
        for (Jov::RecoveryPointsObject& point : *points) {
            if (!markedForClone(point)) continue;
            Api::SnapCloneOperationInput input;
            input.setint64(Api::SnapCloneOperationInputFields::jobId,
                           point.getint64(Jov::RecoveryPointsObjectFields::jobId));
            input.setint64(Api::SnapCloneOperationInputFields::pointNumber,
                           point.getint64(Jov::RecoveryPointsObjectFields::pointNumber));
            // The list is created when the first marked point is added, not earlier. The isSet
            // test after the loop depends on this: with three points of which one is marked, the
            // list holds one input; with none marked, the field stays unset and no procedure runs.
            clone.getlistobject<Api::SnapCloneOperationInput>(Api::SnapCloneOperationRequestFields::inputs, true)
                ->push_back(input);
        }
        if (!clone.isSet(Api::SnapCloneOperationRequestFields::inputs)) return 0;
        clone.getObjectAccessor<KzEntities::UserEntity>(true, Api::SnapCloneOperationRequestFields::user)
            ->setint64(KzEntities::UserEntityFields::id, userId);
        std::string cloneText;
        if (int rc = clone.serialize(cloneText, true)) {
            EvDebug::Error(kTag, "EvAppMgrSQL61(5094): -Error-: Failed to serialize xml with error [%d].", rc);
            return m_call.answerFailure(kFailed, "The clone request could not be built.");
        }
        // cloneText goes in as the request and comes back as the procedure's output, or empty if
        // the call failed. Either way it then replaces the caller's xml.
        m_manager.ExecuteStoredProcedure(kCloneRequest, cloneText);
        m_call.xml = cloneText;
        return 0;
    }

    AgentsSqlserverHandlers& m_manager;
    XmlCall& m_call;
};

}  // namespace

long AgentsSqlserverHandlers::onProcessXMLRequestSQL(MessageInfo* info, std::string& xml, unsigned long messageType) {
    EvDebug::DebugLvl(kTag, 6, "EvAppMgrSQL61(4999): -Debug-: Xml request [%s].", loggable(xml).c_str());
    try {
        // The lambda captures by reference and uses this, which holds because the router's work is
        // done before the surrounding function returns. The outcome travels in xml; the function's
        // own return value is 0 on every path.
        runXmlFrame(kProcessXMLRequestSQL, info, xml, nullptr,
                    [&](XmlCall& call) { return SqlXmlRouter(*this, call).route(messageType); });
    } catch (const std::exception&) {
        EvDebug::Error(kTag, "EvAppMgrSQL61(5109): -Error-: Exception in processing xml request.");
        return 0;
    }
    EvDebug::DebugLvl(kTag, 6, "EvAppMgrSQL61(5105): -Debug-: Xml reposnse [%s].", loggable(xml).c_str());
    return 0;
}

// Replaces xml with the procedure's output and returns true, or empties it and returns false. The
// request text is gone in both cases, so a caller that still needs it must keep a copy.
bool AgentsSqlserverHandlers::ExecuteStoredProcedure(unsigned long messageType, std::string& xml) {
    std::string output, error;
    const int rc =
        App_ExecuteSP::executeStoredProcedure(static_cast<uint32_t>(messageType), xml, output, nullptr, &error);
    // Assigned before the code is checked, so the failure branch has to clear it again; otherwise
    // output from a failed call would look like an answer to runQuery.
    xml = output;
    if (rc != 0) {
        EvDebug::Error(
            kProcedureTag,
            "EvAppMgrSQL61(4973): -Error-: Failed to execute backend call for message [%lu] with error [%d].",
            messageType, rc);
        EvDebug::DebugLvl(kProcedureTag, 3, "%s", error.c_str());
        xml.clear();
        return false;
    }
    EvDebug::DebugLvl(
        kProcedureTag, 6,
        "EvAppMgrSQL61(4976): -Debug-: Successfully executed stored procedure for message [%lu] with output [%s].",
        messageType, loggable(xml).c_str());
    return true;
}
