// The Salesforce requests that run on an access node: the connection check,
// the sync-database test and the discovery. Each finds its access nodes,
// completes the request with the secrets kept in the database and hands it to
// the nodes one exchange at a time (agents/SalesforceExchange.h).

#include "Db/Proc/SFGetSaaSOrgInfrastructure.h"
#include "agents/AgentsHandlers.h"
#include "agents/SalesforceExchange.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <openssl/crypto.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kCloudAppsAgent = 134, kServicePackRelease = 16;
constexpr int kSalesforceCloud = 3, kLastOldServicePack = 8, kPlain = 1, kStored = 5;
constexpr long kFailed = 1, kHalvorn = 2;

constexpr const char* kNotReceived = "Failed to receive response from proxy client";
constexpr const char* kTimedOut = "Timeout waiting for response";
constexpr const char* kReplyUnreadable = "The reply of the proxy client could not be read";
constexpr const char* kOlderThanV11 = "Proxy client [%ld] is older than v11 and not supported for Salesforce";
constexpr const char* kUnableToConnect = "Unable to connect to proxy client [%ld]";
constexpr const char* kUnableToContact = "Unable to contact proxy client [%ld]";

using Nodes = std::list<unsigned long long>;
using ValidateRequest = App::SalesforceValidateConnectionRequest;
using SyncDbRequest = App::SalesforceSyncDbTestConnectionRequest;
namespace VF = App::SalesforceValidateConnectionRequestFields;
namespace SF = App::SalesforceSyncDbTestConnectionRequestFields;
using Conn = App::SalesforceConnectionProperties;
namespace ConnF = App::SalesforceConnectionPropertiesFields;

uint32_t idOf(FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? static_cast<uint32_t>(entity->getint64(field)) : 0;
}

// The entity record of a request's properties, when it is there.
template <class Entity>
Entity* entityOf(FkMessageBase* properties, const FkField& field) {
    return properties ? properties->getObjectAccessor<Entity>(false, field) : nullptr;
}

uint32_t backupSetIdOf(FkMessageBase& request, const FkField& backupSetField) {
    auto* properties = request.getObjectAccessor<App::BackupSetProperties>(false, backupSetField);
    return idOf(entityOf<KzEntities::BackupSetEntity>(properties, App::BackupSetPropertiesFields::backupSet),
                KzEntities::BackupSetEntityFields::backupSetId);
}

uint32_t validateInstanceIdOf(ValidateRequest& request) {
    auto* properties = request.getObjectAccessor<App::InstanceProperties>(false, VF::instance);
    return idOf(entityOf<KzEntities::InstanceEntity>(properties, App::InstancePropertiesFields::instance),
                KzEntities::InstanceEntityFields::instanceId);
}

// The secrets are the instance's and the backup set's: reading them, or
// aiming them at access nodes, is managing the agent there.
bool mayManage(XmlCall& call, unsigned long instanceId, unsigned long backupSetId) {
    unsigned long clientId = 0, appType = 0;
    if (backupSetId != 0) {
        std::optional<ApplicationRows::EntityPlace> place;
        ApplicationRows::EntityIds ids;
        ids.backupSetId = backupSetId;
        if (ApplicationRows::firstPlace(ApplicationRows::Below::BackupSet, ids, place, nullptr) == 0 && place) {
            clientId = place->clientId;
            appType = place->appTypeId;
            if (instanceId == 0) instanceId = place->instanceId;
        }
    } else if (instanceId != 0) {
        ClientFromInstanceId place;
        place.getClientId(instanceId, clientId, nullptr);
        place.getAppType(instanceId, appType, nullptr);
    } else {
        return true;
    }
    return call.security.canManageApplication(call.userId, kHalvorn, static_cast<long>(clientId),
                                              static_cast<long>(appType), static_cast<long>(instanceId),
                                              static_cast<long>(backupSetId), 0) == 1;
}

bool mayCheckConnection(XmlCall& call) {
    auto& request = call.requestAs<ValidateRequest>();
    const uint32_t instanceId = validateInstanceIdOf(request), backupSetId = backupSetIdOf(request, VF::backupSet);
    return (instanceId == 0 || mayManage(call, instanceId, 0)) && (backupSetId == 0 || mayManage(call, 0, backupSetId));
}

uint32_t syncDbInstanceIdOf(SyncDbRequest& request) {
    auto* properties = request.getObjectAccessor<App::BackupSetProperties>(false, SF::backupSet);
    return idOf(entityOf<KzEntities::BackupSetEntity>(properties, App::BackupSetPropertiesFields::backupSet),
                KzEntities::BackupSetEntityFields::instanceId);
}

bool mayTestSyncDb(XmlCall& call) {
    auto& request = call.requestAs<SyncDbRequest>();
    return mayManage(call, syncDbInstanceIdOf(request), backupSetIdOf(request, SF::backupSet));
}

uint32_t discoveryInstanceIdOf(App::SalesforceDiscoverRequest& request) {
    auto* info = request.getObjectAccessor<App::SubClientInfo>(false, App::SalesforceDiscoverRequestFields::subclient);
    return idOf(entityOf<KzEntities::SubClientEntity>(info, App::SubClientInfoFields::subClientEntity),
                KzEntities::SubClientEntityFields::instanceId);
}

bool mayDiscover(XmlCall& call) {
    return mayManage(call, discoveryInstanceIdOf(call.requestAs<App::SalesforceDiscoverRequest>()), 0);
}

constexpr XmlFrame salesforceFrame(const char* tag, bool (*rights)(XmlCall&),
                                   int (*answer)(long, const std::string&, std::string&)) {
    return XmlFrame::ownResponse(tag, answer)
        .sets(App::RegisterSubsystem, Common::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .rights(rights)
        .lines(kErrorLines)
        .onLayerFailure(kXmlAnsweredMessageIds);
}
constexpr XmlFrame kValidateConnection =
    salesforceFrame("EvAppMgr::onMsgSFValidateConnectionReq", mayCheckConnection, encodeAppGenericAnswer);
constexpr XmlFrame kSyncDbTest =
    salesforceFrame("EvAppMgr::onMsgSFSyncDbTestConnectionReq", mayTestSyncDb, encodeAppGenericAnswer);
constexpr XmlFrame kDiscover =
    salesforceFrame("EvAppMgr::onMsgSFDiscoverReq", mayDiscover,
                    encodeNestedGenericAnswer<App::SalesforceDiscoverResp, App::SalesforceDiscoverRespFields::response,
                                              setNestedAppGenericResponse, NestedWhen::OnFailure>);

// The nodes a request's member list names; a failure leaves what was found.
void nodesOfMembers(const char* tag, const std::vector<App::MemberServer>& picked, Nodes& nodes,
                    const char* failureLine) {
    App::MemberServers members;
    members.setlistobject(App::MemberServersFields::servers, picked);
    if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, members, kCloudAppsAgent, kSalesforceCloud) != 0)
        EvDebug::DebugLvl(tag, 3, "%s", failureLine);
}

// The instance's access nodes, else its configured access node.
void nodesOfInstance(const char* tag, unsigned long instanceId, Nodes& nodes) {
    if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, instanceId, kCloudAppsAgent, 0, kSalesforceCloud) != 0)
        EvDebug::DebugLvl(tag, 3, "%s", "Failed to read access nodes from instance property.");
    unsigned long backupClient = 0;
    if (nodes.empty() && SalesforceInstance(instanceId).getBackupClientId(backupClient, nullptr) == 0 &&
        backupClient != 0)
        nodes.push_back(backupClient);
}

// The client of the caller's SaaS organisation in a service-provider
// Halvorn; false when its look-up failed.
bool addSaaSInfrastructureNode(XmlCall& call, Nodes& nodes) {
    bool serviceProvider = false;
    if (int rc = KZGlobalParam().isMSPHalvorn(serviceProvider, nullptr)) {
        EvDebug::Debug(call.frame.tag, "Fetching the additional setting KZSaaSOQ returned errorCode %d", rc);
        serviceProvider = false;
    } else {
        EvDebug::DebugLvl(call.frame.tag, 5, "KZSaaSOQ (IS_MSP_HALVORN) is set to [%s]",
                          serviceProvider ? "true" : "false");
    }
    if (!serviceProvider) return true;
    SprocWrapper<SFGetSaaSOrgInfrastructure, SFGetSaaSOrgInfrastructure_t> procedure(call.frame.tag, nullptr);
    procedure.getCursor()->setValues(static_cast<int>(call.userId));
    std::string xml, error;
    if (procedure.getXMLFromCursor(xml, &error, false, true) != 0) {
        EvDebug::Error(call.frame.tag,
                       "Failed to get response from SFGetSaaSOrgInfrastructure. UserId [%ld], Error [%s]",
                       static_cast<long>(call.userId), error.c_str());
        return false;
    }
    EvDebug::DebugLvl(call.frame.tag, 6, "Response from SFGetSaaSOrgInfrastructure [%s]", xml.c_str());
    App::SalesforceSaaSInfra infrastructure;
    if (infrastructure.unserialize(xml) != 0) {
        EvDebug::Error(call.frame.tag, "Unserialize failed for [%s]", xml.c_str());
        return false;
    }
    auto* client =
        infrastructure.getObjectAccessor<KzEntities::ClientEntity>(false, App::SalesforceSaaSInfraFields::client);
    if (client && client->isSet(KzEntities::ClientEntityFields::clientId))
        nodes.push_back(static_cast<uint32_t>(client->getint64(KzEntities::ClientEntityFields::clientId)));
    return true;
}

// A node before service pack 9 reads the consumer secret and the API token only as plain values.
bool isOldNode(const char* tag, unsigned long node) {
    unsigned long release = kServicePackRelease;
    if (KZClient(node).getReleaseId(release, nullptr) != 0) release = kServicePackRelease;
    if (release < kServicePackRelease) return false;
    int level = 0, minor = 0;
    const int rc = KZInstalledPackages(nullptr).GetServicePackLevel(node, level, minor);
    if (rc != 0 && rc != KZInstalledPackages::kNoPackageRow) {
        EvDebug::Debug(tag, "Failed to get SP level for client [%d].", static_cast<int>(node));
        return false;
    }
    if (level > kLastOldServicePack) return false;
    EvDebug::DebugLvl(tag, 3, "%s", "Client is below SP9. Will use plain consumer secret and API token in the request");
    return true;
}

std::string plainOf(const FkProtectedText& secret) {
    if (secret.encryptionType != kStored) return secret.value;
    // A plain text is shorter than its stored form.
    std::string plain(secret.value.size() + 1, '\0');
    unsigned long capacity = plain.size();
    if (!KZPassword().decrypt(secret.value.c_str(), plain.data(), &capacity)) capacity = 0;
    plain.resize(capacity);
    return plain;
}

// A plain value as an old node reads it, else in the strong stored form.
FkProtectedText forNode(const std::string& plain, bool oldNode) {
    if (oldNode) return {plain, kPlain};
    char stored[1024] = {};
    unsigned long capacity = sizeof stored;
    FkProtectedText text{"", kStored};
    if (KZPassword().encryptStrong(plain.c_str(), stored, &capacity)) text.value = stored;
    OPENSSL_cleanse(stored, sizeof stored);
    return text;
}

// The secrets read from the database for the connection check.
struct StoredSecrets {
    std::unique_ptr<SalesforceInstance> instance;
    std::unique_ptr<SalesforceBackupSet> backupSet;
};

// The request as this node gets it: the secrets that the console left out
// completed from the database, in the form the node reads.
ValidateRequest preparedFor(const ValidateRequest& received, const StoredSecrets& stored, bool oldNode) {
    ValidateRequest request = received;
    auto* instanceProps = request.getObjectAccessor<App::InstanceProperties>(true, VF::instance);
    auto* cloud = instanceProps->getObjectAccessor<App::CloudAppsInstanceProperties>(
        true, App::InstancePropertiesFields::cloudApps);
    auto* salesforce = cloud->getObjectAccessor<App::SalesforceInstanceProperties>(
        true, App::CloudAppsInstancePropertiesFields::salesforceInstance);
    auto* connection = salesforce->getObjectAccessor<Conn>(true, App::SalesforceInstancePropertiesFields::connection);
    auto* login = connection->getObjectAccessor<Common::UserPassword>(true, ConnF::login);

    const FkField& secretField = App::SalesforceInstancePropertiesFields::consumerSecret;
    const std::string givenSecret =
        salesforce->isSet(secretField) ? plainOf(salesforce->getpstringobjectByRef(secretField)) : std::string();
    std::string value;
    if (!givenSecret.empty()) {
        if (oldNode) salesforce->setpstringobject(secretField, {givenSecret, kPlain});
    } else if (stored.instance && stored.instance->getConsumerSecret(value, false, nullptr) == 0) {
        salesforce->setpstringobject(secretField, forNode(value, oldNode));
    }

    const FkField& passwordField = Common::UserPasswordFields::password;
    const bool noPassword =
        !login->isSet(passwordField) || plainOf(login->getpstringobjectByRef(passwordField)).empty();
    if (noPassword && stored.backupSet && stored.backupSet->getPassword(value, true, nullptr) == 0)
        login->setpstringobject(passwordField, {value, kStored});

    if (connection->isSet(ConnF::apiToken)) {
        if (oldNode)
            connection->setpstringobject(ConnF::apiToken,
                                         {plainOf(connection->getpstringobjectByRef(ConnF::apiToken)), kPlain});
    } else if (stored.backupSet && stored.backupSet->getAPIToken(value, false, nullptr) == 0) {
        connection->setpstringobject(ConnF::apiToken, forNode(value, oldNode));
    }
    OPENSSL_cleanse(value.data(), value.size());
    return request;
}

// The connection check's access nodes, by its first rule that applies.
void connectionCheckNodes(ValidateRequest& request, uint32_t instanceId, Nodes& nodes, const char* tag) {
    auto* picked = request.getlistobject<App::MemberServer>(VF::accessNodes, false);
    if (picked && !picked->empty()) {
        nodesOfMembers(tag, *picked, nodes, "Error while fetching the access nodes from instance property.");
        return;
    }
    auto* instanceProps = request.getObjectAccessor<App::InstanceProperties>(false, VF::instance);
    auto* cloud = instanceProps ? instanceProps->getObjectAccessor<App::CloudAppsInstanceProperties>(
                                      false, App::InstancePropertiesFields::cloudApps)
                                : nullptr;
    auto* general = cloud ? cloud->getObjectAccessor<App::GeneralCloudProperties>(
                                false, App::CloudAppsInstancePropertiesFields::generalCloudProperties)
                          : nullptr;
    auto* proxies = general ? general->getlistobject<KzEntities::ClientEntity>(
                                  App::GeneralCloudPropertiesFields::proxyServers, false)
                            : nullptr;
    if (proxies && !proxies->empty() && proxies->front().isSet(KzEntities::ClientEntityFields::clientId)) {
        nodes.push_back(static_cast<uint32_t>(proxies->front().getint64(KzEntities::ClientEntityFields::clientId)));
        return;
    }
    EvDebug::DebugLvl(tag, 3, "%s", "Proxy client information is not found. Check for instance id");
    if (instanceId > 0) nodesOfInstance(tag, instanceId, nodes);
}

// How a node that did not answer is logged, per request.
struct NodeFailureLines {
    const char* refused;
    const char* notAttached;
    const char* notSent;
};

// The loop over the nodes: the last reply, and the failure that ended it.
struct NodeLoop {
    App::GenericResp reply;
    bool replied = false, unreadable = false;
    const char* stopped = nullptr;
};

// One pass of the loop over the nodes; a failed receive or a time-out ends the loop.
void exchangeInLoop(const char* tag, SalesforceKind kind, const NodeFailureLines& lines, unsigned long node,
                    const std::string& request, const char* sentLine, const std::string& masked, NodeLoop& loop) {
    std::string reply;
    switch (exchangeWithAccessNode(kind, node, request, sentLine, masked, reply)) {
    case NodeExchange::Replied:
        loop.replied = true;
        loop.reply = App::GenericResp();
        loop.unreadable = loop.reply.unserialize(reply) != 0;
        EvDebug::DebugLvl(tag, 6, "Response received from client [%s]", loop.reply.logXML().c_str());
        return;
    case NodeExchange::Refused: EvDebug::DebugLvl(tag, 3, lines.refused, static_cast<long>(node)); return;
    case NodeExchange::NotAttached: EvDebug::DebugLvl(tag, 3, lines.notAttached, static_cast<long>(node)); return;
    case NodeExchange::NotSent: EvDebug::DebugLvl(tag, 3, lines.notSent, static_cast<long>(node)); return;
    case NodeExchange::NotReceived:
        EvDebug::Error(tag, "Failed to receive response from proxy client [%ld]", static_cast<long>(node));
        loop.stopped = kNotReceived;
        return;
    case NodeExchange::TimedOut:
        EvDebug::Debug(tag, "%s", "Exceeded timeout waiting for response");
        loop.stopped = kTimedOut;
        return;
    }
}

// The answer of the loop: the last reply, else the failure.
long answerLoop(XmlCall& call, const NodeLoop& loop, const char* noReply) {
    if (loop.stopped) return call.answerFailure(kFailed, loop.stopped);
    if (!loop.replied) return call.answerFailure(kFailed, noReply);
    if (loop.unreadable) return call.answerFailure(kFailed, kReplyUnreadable);
    return call.respond(loop.reply);
}

}  // namespace

long AgentsHandlers::onMsgSFValidateConnectionReq(MessageInfo* info, std::string& xml) {
    ValidateRequest request;
    long saasFailure = 0;
    const long result = runXmlFrame(kValidateConnection, info, xml, &request, [&](XmlCall& call) {
        const char* tag = call.frame.tag;
        const uint32_t instanceId = validateInstanceIdOf(request), backupSetId = backupSetIdOf(request, VF::backupSet);
        StoredSecrets stored;
        if (instanceId > 0) stored.instance = std::make_unique<SalesforceInstance>(instanceId);
        if (backupSetId > 0) stored.backupSet = std::make_unique<SalesforceBackupSet>(backupSetId);
        Nodes nodes;
        connectionCheckNodes(request, instanceId, nodes, tag);
        if (nodes.empty() && !addSaaSInfrastructureNode(call, nodes)) {
            saasFailure = Msg::GUIMSG_GENERIC_FAILURE;
            char text[1024] = {};
            call.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE, text, sizeof text, 0);
            return call.answerFailure(Msg::GUIMSG_GENERIC_FAILURE, text);
        }
        if (nodes.empty()) return call.answerFailure(kFailed, "Proxy client information is not found in the request");

        static constexpr NodeFailureLines kLines{kOlderThanV11, kUnableToConnect, kUnableToContact};
        NodeLoop loop;
        for (auto node = nodes.begin(); node != nodes.end() && !loop.stopped; ++node) {
            const ValidateRequest prepared = preparedFor(request, stored, isOldNode(tag, *node));
            std::string text;
            prepared.serialize(text, false);
            exchangeInLoop(tag, SalesforceKind::ConnectionCheck, kLines, *node, text,
                           "Validate connection request sent to client [%s]", prepared.logXML(), loop);
            OPENSSL_cleanse(text.data(), text.size());
        }
        return answerLoop(call, loop, "Failed to process validate connection request.");
    });
    return saasFailure ? saasFailure : result;
}

namespace {

// The sync-database test's access nodes, by its first rule that applies.
void syncDbTestNodes(SyncDbRequest& request, Nodes& nodes, const char* tag) {
    auto* picked = request.getlistobject<App::MemberServer>(SF::accessNodes, false);
    if (picked && !picked->empty()) {
        nodesOfMembers(tag, *picked, nodes, "Error while fetching the access nodes from request.");
        return;
    }
    auto* info = request.getObjectAccessor<App::SubClientInfo>(false, SF::subclient);
    if (uint32_t client = idOf(entityOf<KzEntities::SubClientEntity>(info, App::SubClientInfoFields::subClientEntity),
                               KzEntities::SubClientEntityFields::clientId)) {
        nodes.push_back(client);
        return;
    }
    EvDebug::DebugLvl(tag, 3, "%s", "Proxy client id is not set in the request. Check for the instance id");
    if (uint32_t instanceId = syncDbInstanceIdOf(request)) nodesOfInstance(tag, instanceId, nodes);
}

// The sync database's login completed from the backup set; false when the
// request stays as it came.
bool completeSyncDbLogin(SyncDbRequest& request, const char* tag) {
    auto* properties = request.getObjectAccessor<App::BackupSetProperties>(true, SF::backupSet);
    auto* cloud = properties->getObjectAccessor<App::CloudAppsBackupSetProperties>(
        true, App::BackupSetPropertiesFields::cloudAppsBackupSet);
    auto* connection =
        cloud->getObjectAccessor<Conn>(true, App::CloudAppsBackupSetPropertiesFields::salesforceConnection);
    auto* database = connection->getObjectAccessor<App::SalesforceSyncDatabase>(true, ConnF::syncDatabase);
    auto* login = database->getObjectAccessor<Common::UserPassword>(false, App::SalesforceSyncDatabaseFields::dbLogin);
    const FkField& passwordField = Common::UserPasswordFields::password;
    if (login && login->isSet(passwordField) && !plainOf(login->getpstringobjectByRef(passwordField)).empty())
        return false;
    const uint32_t backupSetId = backupSetIdOf(request, SF::backupSet);
    if (backupSetId == 0) {
        EvDebug::DebugLvl(tag, 3, "%s",
                          "Request doesn't have user password set or backupset id set. Proceed with empty password.");
        return false;
    }
    std::string storedXml;
    App::SalesforceSyncDatabase stored;
    if (SalesforceBackupSet(backupSetId).getSyncDatabase(storedXml, nullptr) != 0 ||
        stored.unserialize(storedXml) != 0) {
        EvDebug::DebugLvl(tag, 3, "Failed to read the sync database settings of backup set [%u]", backupSetId);
        return false;
    }
    auto* storedLogin =
        stored.getObjectAccessor<Common::UserPassword>(true, App::SalesforceSyncDatabaseFields::dbLogin);
    database->setObjectAccessor(App::SalesforceSyncDatabaseFields::dbLogin, *storedLogin);
    return true;
}

}  // namespace

long AgentsHandlers::onMsgSFSyncDbTestConnectionReq(MessageInfo* info, std::string& xml) {
    SyncDbRequest request;
    return runXmlFrame(kSyncDbTest, info, xml, &request, [&](XmlCall& call) {
        const char* tag = call.frame.tag;
        Nodes nodes;
        syncDbTestNodes(request, nodes, tag);
        if (nodes.empty()) {
            const char* text = "Proxy client information can't be retrieved from request message";
            EvDebug::Error(tag, "%s", text);
            return call.answerFailure(kFailed, text);
        }
        std::string text = call.xml;
        if (completeSyncDbLogin(request, tag)) request.serialize(text, false);
        static constexpr NodeFailureLines kLines{kOlderThanV11, kUnableToContact, kUnableToConnect};
        NodeLoop loop;
        for (auto node = nodes.begin(); node != nodes.end() && !loop.stopped; ++node)
            exchangeInLoop(tag, SalesforceKind::SyncDbTest, kLines, *node, text, nullptr, std::string(), loop);
        OPENSSL_cleanse(text.data(), text.size());
        return answerLoop(call, loop, "Failed to process the sync database validation.");
    });
}

long AgentsHandlers::onMsgSFDiscoverReq(MessageInfo* info, std::string& xml) {
    App::SalesforceDiscoverRequest request;
    runXmlFrame(kDiscover, info, xml, &request, [&](XmlCall& call) {
        const char* tag = call.frame.tag;
        const uint32_t instanceId = discoveryInstanceIdOf(request);
        if (instanceId == 0) {
            EvDebug::Error(tag, "%s", "Instance information is not found in the request message");
            return call.answerFailure(kFailed, "Instance information is not found in the request");
        }
        unsigned long node = 0;
        SalesforceInstance(instanceId).getBackupClientId(node, nullptr);
        std::string reply;
        switch (exchangeWithAccessNode(SalesforceKind::Discovery, node, call.xml, nullptr, std::string(), reply)) {
        case NodeExchange::Replied: break;
        case NodeExchange::Refused:
            return call.answerFailure(kFailed, "Clients older than v11 are not supported for Salesforce");
        case NodeExchange::NotAttached:
            EvDebug::Error(tag, "%s", "AttemptSessionAttach Failed");
            return call.answerFailure(kFailed, "Unable to contact proxy client");
        case NodeExchange::NotSent: return call.answerFailure(kFailed, "Unable to contact proxy client");
        case NodeExchange::NotReceived:
            EvDebug::Error(tag, "Failed to receive response from proxy client [%ld]", static_cast<long>(node));
            return call.answerFailure(kFailed, kNotReceived);
        case NodeExchange::TimedOut:
            EvDebug::Debug(tag, "%s", "Exceeded timeout waiting for response");
            return call.answerFailure(kFailed, kTimedOut);
        }
        App::SalesforceDiscoverResp response;
        if (response.unserialize(reply) != 0) return call.answerFailure(kFailed, kReplyUnreadable);
        EvDebug::DebugLvl(tag, 6, "Response received from client [%s]", response.logXML().c_str());
        return call.respond(response);
    });
    return 0;
}
