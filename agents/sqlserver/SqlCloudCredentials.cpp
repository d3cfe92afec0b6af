// The credential check of a cloud SQL database: the access node is the
// request's client, by number or else by the name's lookup; the caller must
// be allowed to browse that client, and the agent library on it checks the
// decoded request and writes the answer. Only failures are answered here.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/sqlagent/CSQLServerDll.h"

namespace {

constexpr const char* kTag = "ValidateSQLCloudCredentials";
constexpr long kNotStarted = 101, kNotDecoded = 102, kNoAccessNode = 103, kNoClientNamed = 104, kNotValidated = 105,
               kRefused = 106;

using Request = App::ValidateSQLCloudCredentialsReq;
namespace Client = KzEntities::ClientEntityFields;

constexpr auto kValidateSQLCloudCredentials =
    XmlFrame::generic(kTag)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines)
        .onInitializeFailure({kNotStarted, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR})
        .onDecodeFailure({kNotDecoded, "The request could not be decoded."});

// The code answered, which the handler returns.
struct Outcome {
    bool ran = false;
    long code = 0;
};

long answer(XmlCall& call, Outcome& outcome, long code, const std::string& text) {
    outcome.code = code;
    return call.answerFailure(code, text);
}

long failure(XmlCall& call, Outcome& outcome, long code, const char* line, unsigned long messageId) {
    EvDebug::Error(kTag, "%s", line);
    return answer(call, outcome, code, call.event.evPrintf(messageId));
}

long validate(XmlCall& call, Outcome& outcome) {
    outcome.ran = true;
    Request& request = call.requestAs<Request>();
    auto* node = request.getObjectAccessor<KzEntities::ClientEntity>(
        false, App::ValidateSQLCloudCredentialsReqFields::accessNode);
    if (!node) return failure(call, outcome, kNoAccessNode, "Insufficient input parameters.", Msg::NoAccessNode);
    unsigned long clientId = 0;
    if (node->isSet(Client::clientId)) {
        clientId = static_cast<unsigned long>(node->getint64(Client::clientId));
    } else if (node->isSet(Client::clientName)) {
        KZClient(node->getstring(Client::clientName), false, 0).getClientId(clientId);
    } else {
        return failure(call, outcome, kNoClientNamed,
                       "Insufficient input parameters. Proxy client id and name are not specified.", Msg::NoAccessNode);
    }
    if (call.security.canBrowse(call.userId, 2, static_cast<long>(clientId), 0, 0, 0, 0) != 1) {
        const std::string refusal = call.security.getResponseString();
        EvDebug::Error(kTag, "%s", refusal.c_str());
        return answer(call, outcome, kRefused, refusal);
    }
    std::string answer = call.xml;
    CSQLServerDll library;
    if (library.ValidateSQLCloudCredentials(clientId, request, answer) != 1) {
        EvDebug::DebugLvl(kTag, 3, "%s", library.lastError().c_str());
        return failure(call, outcome, kNotValidated, "Failed to validate SQL Cloud credentials.",
                       Msg::SqlCloudCredentialsNotValidated);
    }
    call.xml = answer;
    return 0;
}

}  // namespace

long AgentsSqlserverHandlers::onMsgValidateSQLCloudCredentials(MessageInfo* info, std::string& xml) {
    Request request;
    Outcome outcome;
    const long framed = runXmlFrame(kValidateSQLCloudCredentials, info, xml, &request,
                                    [&outcome](XmlCall& call) { return validate(call, outcome); });
    // Before the worker the frame's failure is the code: the message layer or the decode.
    return outcome.ran ? outcome.code : framed;
}
