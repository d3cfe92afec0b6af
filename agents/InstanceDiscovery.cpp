// The instance discovery requests. The MySQL or PostgreSQL, Oracle and Db2
// requests run a discovery program on one client to its end and answer its
// outcome only (an error record in field 1 of their response); a Db2
// discovery then turns on snapshot backups for the default subclients of the
// instances it added. The Documentum request hands itself to the Documentum
// agent on a session and answers the agent's reply.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kInvalidClientText = "Input clientName is invalid, please give valid clientName.";
// Db2 return codes above this are the numbers of the agent's own messages.
constexpr uint32_t kLastPlainReturnCode = 0x3B000000;
constexpr uint32_t kDocumentumReplyTag = 0x169EE34D, kGenericReplyTag = 0x010003F0;
constexpr long kLocalHalvorn = 2;
constexpr int kWindowsClient = 1, kErrorLevel = 1;
constexpr int kDocumentumReceiveSeconds = 600;

enum class ReturnCode { Ignored, Fails, FailsNamingMessage };

// A discovery program and how its run is judged.
struct DiscoveryProgram {
    const char* onWindows;
    const char* elsewhere;
    int timeoutSeconds;
    // Logged with the error's text and the program when the program did not run.
    const char* runFailureLine;
    int runFailureLevel;
    unsigned long runFailureMessage;
    int returnCodeLevel;
    ReturnCode returnCode;
};

// The wait that discovery has is the handlers' long receive limit.
constexpr int kDiscoveryWait = CKzNetwork::kReceiveLimitSeconds;
constexpr const char* kRunFailureLine = "ErrorString [%s] returned from executeRemoteCommand [%s]";
constexpr DiscoveryProgram kMySqlDiscovery{"MySqlBrowseAgent.exe",
                                           "MySqlBrowseAgent",
                                           kDiscoveryWait,
                                           kRunFailureLine,
                                           kErrorLevel,
                                           Msg::DiscoveryProgramNotRun,
                                           3,
                                           ReturnCode::Fails};
constexpr DiscoveryProgram kPostgreSqlDiscovery{"PostgreSQLBrowseAgent.exe",
                                                "PostgreSQLBrowseAgent",
                                                kDiscoveryWait,
                                                kRunFailureLine,
                                                kErrorLevel,
                                                Msg::DiscoveryProgramNotRun,
                                                3,
                                                ReturnCode::Fails};
constexpr DiscoveryProgram kOracleDiscovery{"ClOraAgent.exe",
                                            "ClOraAgent",
                                            dbinstance::kStatusTimeoutSeconds,
                                            "Error [%s] returned from executeRemoteCommand [%s]",
                                            7,
                                            Msg::OracleDiscoveryNotRun,
                                            7,
                                            ReturnCode::Ignored};
constexpr DiscoveryProgram kDb2Discovery{"ClDb2Agent.exe",
                                         "ClDb2Agent64",
                                         kDiscoveryWait,
                                         kRunFailureLine,
                                         kErrorLevel,
                                         Msg::DiscoveryProgramNotRun,
                                         3,
                                         ReturnCode::FailsNamingMessage};

void logAt(const char* tag, int level, const char* format, const char* first, const char* second = "") {
    if (level == kErrorLevel)
        EvDebug::Error(tag, format, first, second);
    else
        EvDebug::DebugLvl(tag, level, format, first, second);
}

// The response of a discovery request holds its outcome: the code, and the
// text of a failure.
template <class Response, const FkField& kErrorField>
constexpr XmlFrame discoveryFrame(const char* tag) {
    return XmlFrame::ownResponse(tag, encodeErrorInfoAnswer<Response, kErrorField, ErrorInfoText::OnFailure>)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .oneOnSuccess()
        .lines(kErrorcodeLines.withEncode("Errorcode [%d] returned from errResp::serialize."));
}

constexpr XmlFrame kDbDiscovery =
    discoveryFrame<EVGui::DBInstanceDiscoveryResp, EVGui::DBInstanceDiscoveryRespFields::error>(
        "onMsgDBInstanceDiscovery");
constexpr XmlFrame kOracleDiscoveryFrame =
    discoveryFrame<EVGui::OracleInstanceDiscoveryResp, EVGui::OracleInstanceDiscoveryRespFields::error>(
        "onMsgOracleInstanceDiscovery");
constexpr XmlFrame kDb2DiscoveryFrame =
    discoveryFrame<EVGui::DB2InstanceDiscoveryResp, EVGui::DB2InstanceDiscoveryRespFields::error>(
        "onMsgDB2InstanceDiscovery");
constexpr auto kDocumentumDiscovery =
    XmlFrame::console("onMsgDocumentumInstanceDiscovery")
        .sets(Jov::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorcodeLines.withEncode("Errorcode [%d] returned from genResp::serialize."));

std::string localized(XmlCall& call, unsigned long messageId) {
    char text[1024] = {};
    call.event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// The client's network host name, by the id the request gave; false with
// the reason in `error`.
bool networkHostOf(unsigned long clientId, std::string& host, std::string& error) {
    KZClient client(0);
    client.setClientId(clientId);
    if (client.getNetworkHostnameMangled(host) == 0 && !host.empty()) return true;
    error = "the client " + std::to_string(clientId) + " has no network host name";
    return false;
}

bool mayManage(XmlCall& call, unsigned long clientId) {
    return call.security.canManageClient(call.userId, kLocalHalvorn, static_cast<long>(clientId)) == 1;
}

// The Db2 instances of the client, ascending; false after the log line of a
// list that could not be read.
bool db2Instances(const char* tag, unsigned long clientId, unsigned long appType, DBtran* tran,
                  std::list<unsigned long>& ids) {
    constexpr int kNoneListed = 100;
    std::list<std::string> names;
    const int status = ClientApplicationList::getInstanceList(ids, names, kLocalHalvorn, clientId, appType, tran, 1);
    if (status == 0 || status == kNoneListed) return true;
    EvDebug::Error(tag, "Error[%d] returned from getInstanceList(.. oq[%d], hj[%d], ap[%d]", status,
                   static_cast<int>(kLocalHalvorn), static_cast<int>(clientId), static_cast<int>(appType));
    return false;
}

// Snapshot backups for the default subclient of every instance above
// `lastBefore`, in a transaction of its own; failures are logged only.
void enableSnapshotsOfNewInstances(XmlCall& call, unsigned long clientId, unsigned long appType,
                                   unsigned long lastBefore) {
    const char* tag = call.frame.tag;
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    std::string error;
    if (tran.startOwned(&error)) {
        EvDebug::Error(tag, "%s", error.c_str());
        return;
    }
    std::list<unsigned long> ids;
    if (!db2Instances(tag, clientId, appType, tran, ids)) return;
    for (unsigned long instanceId : ids) {
        if (instanceId <= lastBefore) {
            EvDebug::DebugLvl(tag, 7, "ClientId [%d] Skipping DB2 Instance[%d]", static_cast<int>(clientId),
                              static_cast<int>(instanceId));
            continue;
        }
        unsigned long subclientId = 0;
        ClientApplicationList::getDefaultSubclient(clientId, appType, instanceId, &subclientId, tran);
        Subclient subclient(subclientId);
        EvDebug::DebugLvl(tag, 7, "ClientId [%d] Instance[%d], subClient[%lu], setting Enable SnapBackups",
                          static_cast<int>(clientId), static_cast<int>(instanceId), subclientId);
        subclient.lookup(tran);
        subclient.setEnableSnapBackups(true, tran);
        subclient.update(tran);
    }
    if (tran.commitOwned(&error)) EvDebug::Error(tag, "%s", error.c_str());
}

// What a Db2 request adds to the run: the instance it names and whether it
// asks for that instance's databases.
struct Db2Discovery {
    std::string instanceName;
    bool checkInstance;
    bool discoverDatabases;
};

// The run of a discovery program once the client is known: the rights, the
// program, the Db2 instance check, the run and its return code, and for Db2
// the snapshot step.
long runDiscovery(XmlCall& call, const DiscoveryProgram& member, unsigned long clientId,
                  const Db2Discovery* db2 = nullptr) {
    const char* tag = call.frame.tag;
    if (!mayManage(call, clientId)) return call.refused();
    const bool windows = KZSimSystemOS(1).getClientOS(clientId) == kWindowsClient;
    const std::string program = windows ? member.onWindows : member.elsewhere;
    const unsigned long db2Type = windows ? AppType::Db2Windows : AppType::Db2Unix;
    std::string arguments = "-autodiscover";
    if (db2) {
        const char* name = db2->instanceName.c_str();
        if (!db2->instanceName.empty() && !dbinstance::commandLineWord(name)) {
            EvDebug::Error(tag, "Instance name [%.128s] refused: it goes on the agent's command line.", name);
            return call.answerFailure(1,
                                      "The Db2 instance name must be one word of letters, digits, '_', '.' or "
                                      "'-', at most " +
                                          std::to_string(dbinstance::kCommandLineWordMax) + " characters.");
        }
        unsigned long instanceId = 0;
        if (db2->checkInstance &&
            (InstanceByName().getInstanceId(clientId, db2Type, db2->instanceName, &instanceId) != 1 ||
             instanceId == 0)) {
            EvDebug::Error(tag,
                           "Apptype [%lu], instance [%s] does not exist. Please check the instance name and retry.",
                           db2Type, name);
            return call.answerFailure(1, "DB2 Instance [" + db2->instanceName +
                                             "] does not exist. Please check the instance name and retry.");
        }
        arguments = db2->discoverDatabases ? "-autodiscoverdatabases -in " + db2->instanceName
                                           : std::string("-autodiscoverinstances");
    }
    EvDebug::Error(tag, "commandLineArgs = %s", arguments.c_str());

    std::string host;
    unsigned long lastBefore = 0;
    bool snapshots = false;
    if (db2) {
        std::list<unsigned long> before;
        snapshots = db2Instances(tag, clientId, db2Type, nullptr, before);
        if (snapshots) {
            EvDebug::DebugLvl(tag, 7, "(%zd) instances detected prior to discovery", before.size());
            lastBefore = before.empty() ? 0 : before.back();
            EvDebug::DebugLvl(tag, 7, "Last DB2 Instance before discover on client[%d] is [%lu]",
                              static_cast<int>(clientId), lastBefore);
        }
    }
    kzsRemoteExecuteResponseType response;
    std::string error;
    if (networkHostOf(clientId, host, error)) {
        const CYulError run =
            dbinstance::runStatusCommand(host, program, arguments, false, response, member.timeoutSeconds);
        if (run.IsError()) error = run.AsString();
    }
    if (!error.empty()) {
        logAt(tag, member.runFailureLevel, member.runFailureLine, error.c_str(), program.c_str());
        return call.answerFailure(1, localized(call, member.runFailureMessage));
    }
    EvDebug::DebugLvl(tag, member.returnCodeLevel, "Got process rcode: %d.", response.returnCode);
    if (member.returnCode != ReturnCode::Ignored && response.returnCode != 0) {
        EvDebug::Error(tag, "Error [%s] returned from [%s]",
                       response.errorText.empty() ? "UNKNOWN" : response.errorText.c_str(), program.c_str());
        const auto code = static_cast<uint32_t>(response.returnCode);
        const bool namesMessage = member.returnCode == ReturnCode::FailsNamingMessage && code > kLastPlainReturnCode;
        return call.answerFailure(response.returnCode, localized(call, namesMessage ? code : Msg::DiscoveryFailed));
    }
    if (snapshots) enableSnapshotsOfNewInstances(call, clientId, db2Type, lastBefore);
    return call.respondGeneric();
}

// The client of a request that names it by id and by a client entity: the
// entity's id when it has one; a name alone is looked up when
// `lookupFailureLine` is given, else refused. False after the log line.
bool clientOfRequest(const char* tag, FkMessageBase& request, const FkField& clientIdField, const FkField& clientField,
                     const char* lookupFailureLine, unsigned long& clientId) {
    namespace C = KzEntities::ClientEntityFields;
    clientId = static_cast<unsigned long>(request.getint64(clientIdField));
    auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, clientField);
    if (!client) return true;
    const std::string name = client->getstring(C::clientName);
    if (client->isSet(C::clientId)) {
        clientId = static_cast<unsigned long>(client->getint64(C::clientId));
        return true;
    }
    if (name.empty()) return true;
    if (!lookupFailureLine) {
        EvDebug::Error(tag,
                       "Error in Instance discovery, input clientName[%s] is invalid. Please give valid clientName.",
                       name.c_str());
        return false;
    }
    KZClient byName(name, false, 0);
    clientId = 0;
    if (byName.getClientId(clientId) == 0 && clientId != 0) return true;
    EvDebug::Error(tag, lookupFailureLine, name.c_str());
    return false;
}

}  // namespace

long AgentsHandlers::onMsgDBInstanceDiscovery(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kDbDiscovery.tag, 1, "%s", "Received DB Instance Discovery msg");
    EVGui::DBInstanceDiscoveryReq request;
    return runXmlFrame(kDbDiscovery, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(call.frame.tag, 3, "Input request [%s]", request.logXML().c_str());
        auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(false, EVGui::DBInstanceDiscoveryReqFields::entity);
        namespace E = KzEntities::GenericEntityFields;
        if (!entity || !entity->isSet(E::clientId)) {
            EvDebug::Error(call.frame.tag, "Error in Instance discovery, input client ID [%d] is invalid.",
                           entity ? static_cast<int>(entity->getint64(E::clientId)) : 0);
            return call.answerFailure(1, kInvalidClientText);
        }
        const bool postgreSql = entity->getint64(E::appTypeId) == AppType::PostgreSql;
        return runDiscovery(call, postgreSql ? kPostgreSqlDiscovery : kMySqlDiscovery,
                            static_cast<unsigned long>(entity->getint64(E::clientId)));
    });
}

long AgentsHandlers::onMsgOracleInstanceDiscovery(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kOracleDiscoveryFrame.tag, 1, "%s", "Received Oracle Instance Discovery msg");
    EVGui::OracleInstanceDiscoveryReq request;
    return runXmlFrame(kOracleDiscoveryFrame, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(call.frame.tag, 3, "Input request [%s]", request.logXML().c_str());
        namespace R = EVGui::OracleInstanceDiscoveryReqFields;
        unsigned long clientId = 0;
        if (!clientOfRequest(call.frame.tag, request, R::clientId, R::client,
                             "Error Input clientName[%s] is invalid, please give valid clientName.", clientId))
            return call.answerFailure(1, kInvalidClientText);
        return runDiscovery(call, kOracleDiscovery, clientId);
    });
}

long AgentsHandlers::onMsgDB2InstanceDiscovery(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kDb2DiscoveryFrame.tag, 1, "%s", "Received DB2 Instance Discovery msg");
    EVGui::DB2InstanceDiscoveryReq request;
    return runXmlFrame(kDb2DiscoveryFrame, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(call.frame.tag, 3, "Input request [%s]", request.logXML().c_str());
        namespace R = EVGui::DB2InstanceDiscoveryReqFields;
        unsigned long clientId = 0;
        if (!clientOfRequest(call.frame.tag, request, R::clientId, R::client, nullptr, clientId))
            return call.answerFailure(1, kInvalidClientText);
        const long long databases = request.getint64(R::discoverDatabases);
        Db2Discovery db2{request.getstring(R::instanceName), false, false};
        db2.checkInstance = !db2.instanceName.empty() && databases == 0;
        db2.discoverDatabases = databases > 0 || !db2.instanceName.empty();
        return runDiscovery(call, kDb2Discovery, clientId, &db2);
    });
}

long AgentsHandlers::onMsgDocumentumInstanceDiscovery(MessageInfo* info, std::string& xml) {
    const char* tag = kDocumentumDiscovery.tag;
    EvDebug::DebugLvl(tag, 1, "%s", "Received Documentum Instance Discovery msg");
    Jov::DocumentumDiscoveryReq request;
    runXmlFrame(kDocumentumDiscovery, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(tag, 3, "Input request [%s]", request.logXML().c_str());
        const auto clientId = static_cast<unsigned long>(request.getint64(Jov::DocumentumDiscoveryReqFields::clientId));
        if (!mayManage(call, clientId)) return call.refused();
        const std::string program =
            KZSimSystemOS(1).getClientOS(clientId) == kWindowsClient ? "ClDctmAgent.exe" : "ClDctmAgent";
        const std::string arguments = "-INSTBROWSE";
        EvDebug::Error(tag, "Request XML string [%s]", request.logXML().c_str());
        EvDebug::Error(tag, "commandLineArgs = %s", arguments.c_str());
        char shownHost[256] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(clientId), shownHost);
        EvDebug::Error(tag, "attaching to [%s]", shownHost);

        const auto unreachable = [&]() {
            call.event << shownHost << program.c_str();
            return call.answerFailure(1, localized(call, Msg::AgentProgramNotReached));
        };
        std::string host, error;
        dbinstance::BrowseAgentSession session;
        CYulError step;
        if (networkHostOf(clientId, host, error) && (step = session.attach(host, program, arguments)).IsError())
            error = step.AsString();
        if (!error.empty()) {
            EvDebug::Error(tag, "KZSession::attach() to [%s] returned error [%s]", shownHost, error.c_str());
            return unreachable();
        }
        EvDebug::Error(tag, "sending init msg to [%s]", shownHost);
        if (step = session.sendMessage(request); step.IsError()) {
            EvDebug::Error(tag,
                           "ActivityClient: SendMessage to Documentum Agent Failed.MessageType[%d], SessionError[%s]",
                           1, step.AsString().c_str());
            return unreachable();
        }
        EvDebug::Error(tag, "%s", "Successfully sent discovery info to ClDcmtAgent \n");
        std::unique_ptr<FkMessageBase> reply;
        if (step = session.receiveMessage(reply, kDocumentumReceiveSeconds); step.IsError()) {
            EvDebug::Error(tag, "ReceiveMessage from DocumentumAgent Failed.SessionError[%s]", step.AsString().c_str());
            return unreachable();
        }
        EvDebug::Error(tag, "%s", "Received docbase info successfully from the ClDcmtAgent\n");
        if (!reply) {
            EvDebug::Error(tag, "%s", "NULL response recieved from DocumentumAgent");
            return call.answerFailure(1, localized(call, Msg::GUIMSG_GENERIC_FAILURE));
        }
        const uint32_t replyTag = reply->getTagID();
        if (replyTag != kDocumentumReplyTag && replyTag != kGenericReplyTag) {
            EvDebug::Error(tag, "The agent answered a message of tag [0x%08X], neither its reply nor a generic one.",
                           replyTag);
            return call.answerFailure(1, localized(call, Msg::GUIMSG_GENERIC_FAILURE));
        }
        if (int code = reply->serialize(xml, false)) {
            EvDebug::Error(tag, "Errorcode [%d] returned from genResp::serialize.", code);
            xml.clear();
        } else if (replyTag == kDocumentumReplyTag) {
            EvDebug::Error(tag, "Response XML string [%s]", reply->logXML().c_str());
        }
        return 0L;
    });
    return 0;
}
