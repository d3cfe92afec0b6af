/*
 * Sends GUI requests through the application's virtual server router and checks which access nodes
 * are powered on first, what is logged and what XML comes back. Most cases follow one path: the
 * fixture sets member servers, settings and scripted replies of a peer, a request built here is
 * routed, then the clients the peer was asked to power on are compared with the expected ones.
 * Peer, members and settings are fixture state, so loops over cases renew the peer before
 * scripting replies. Other tests call the class key lookup, the member lookup and the routed
 * handlers directly, without the router between.
 */
#include "framework/HandlerTable.h"
#include "framework/HostInterface.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Outcome.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "virtualization/MemberServers.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <list>
#include <string>
#include <vector>

namespace virtual_server_router_test {

// Type ids under which the router receives requests. The first four are powered-on types: their
// access nodes are woken before the request is handled. The last is routed too but wakes nobody,
// and it is 234338811 in decimal, the form in which the log line of the last power-on case shows
// it.
constexpr unsigned long kGuestVmBrowse = 0x1e351638, kInventoryPreview = 0x0da0ed6a, kInventoryBrowse = 0x0d0f8722,
                        kRestoreDestinations = 0x0d209e47, kSetInstanceProperties = 0x0df7b9fb;
// A client status that is neither success (0) nor an immediate failure such as 66503. The power-on
// step asks the same client again while it gets this value, until its polls are used up.
constexpr uint32_t kPending = 7;

// Adds request builders to the shared fixture. A proxy of 0 in a builder stands for "no access
// node named": the field is still written, as 0, and the router then falls back to the members of
// the instance. The instance ids passed in are the fixture's own, kVCenter with the configured
// members and kVmGuest without any.
class VirtualServerRouterTest : public VirtualServerFixture {
protected:
    // Routes `request` under `typeId` (0: the class key of its root element).
    XmlAnswer route(const FkMessageBase& request, unsigned long typeId = 0) {
        Envelope env;
        // The envelope is filled in before the call because it travels with the request. It is
        // local, so nothing of one routed request carries over to the next.
        caller(env);
        return callXml("onMsgVirtualServer", request, env,
                       typeId ? std::vector<unsigned long>{typeId} : std::vector<unsigned long>{});
    }
    // Names only an instance, never an access node, so a routed preview has to find its candidates
    // through the member servers. The accessor is dereferenced at once, so this builder relies on
    // getObjectAccessor(true, ...) handing back an object for a field that was not set before.
    static EVGui::PreviewInventoryReq preview(unsigned long instance) {
        EVGui::PreviewInventoryReq request;
        request.getObjectAccessor<EVGui::AppId>(true, EVGui::PreviewInventoryReqFields::appId)
            ->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instance));
        return request;
    }
    static EVGui::GetBrowseInventoryReq browse(unsigned long proxy, unsigned long instance) {
        EVGui::GetBrowseInventoryReq request;
        // The access node is a plain number in this request, while guestBrowse() puts it inside a
        // client entity. Both shapes have to lead the power-on step to the same choice of
        // candidate.
        request.setint64(EVGui::GetBrowseInventoryReqFields::proxyClientId, static_cast<int64_t>(proxy));
        request.getObjectAccessor<EVGui::AppId>(true, EVGui::GetBrowseInventoryReqFields::appId)
            ->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instance));
        return request;
    }
    static App::VirtualMachineBrowseReq guestBrowse(unsigned long proxy, unsigned long instance) {
        // Access node and instance are both nested entities here, so the power-on step reads the
        // node's id one level deeper than in the other two requests that can name one.
        App::VirtualMachineBrowseReq request;
        request.getObjectAccessor(true, App::VirtualMachineBrowseReqFields::proxyClient)
            ->setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(proxy));
        request.getObjectAccessor(true, App::VirtualMachineBrowseReqFields::instance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(instance));
        return request;
    }
    static EVGui::GetVirtualMachineDestinationsReq destinations(unsigned long proxy, unsigned long instance) {
        EVGui::GetVirtualMachineDestinationsReq request;
        // A mixed shape: the access node is a plain number as in browse(), the instance an entity
        // as in guestBrowse().
        request.setint64(EVGui::GetVirtualMachineDestinationsReqFields::proxyClientId, static_cast<int64_t>(proxy));
        request.getObjectAccessor(true, EVGui::GetVirtualMachineDestinationsReqFields::instance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(instance));
        return request;
    }
};

// Ties the constants above to the keys computed from request text. The root element alone decides:
// an XML declaration and a comment before it are passed over, and a root that belongs to no known
// class gives 0 instead of an error.
TEST_F(VirtualServerRouterTest, RowsNameTheClassKeysOfTheirRequests) {
    std::string text;
    // Serialized here so that the root element name comes from the class itself. The assert stops
    // the test on a failed serialization, as the key of an incomplete text would say nothing.
    ASSERT_EQ(EVGui::SetApplicationPropertyReq().serialize(text, false), 0);
    EXPECT_EQ(requestClassKey(text), kSetInstanceProperties);
    EXPECT_EQ(requestClassKey("<?xml version='1.0'?><!-- x --><App_VirtualMachineBrowseReq/>"), kGuestVmBrowse);
    EXPECT_EQ(requestClassKey("<Nothing_Known/>"), 0u);
}

// The id handed to the router wins over the root element. The text is a preview request, a type
// that would be powered on, yet under 0x0d000001 (218103809 in decimal) it is refused by the
// power-on step and by the routing, and each leaves its own log line. No peer message may go out
// on the way.
TEST_F(VirtualServerRouterTest, AnUnknownTypeIdLogsAndAnswersAFailure) {
    EvLogCapture log;
    const std::string text = "<EVGui_PreviewInventoryReq />";
    Envelope env;
    caller(env);
    XmlAnswer answer = callXmlText("onMsgVirtualServer", text, env, {0x0d000001});
    EXPECT_EQ(answer.failure(), (GenericFailure{0xB0002, "Unknown messageType [218103809]"}));
    EXPECT_TRUE(log.contains("Powering on clients is not supported for message type [218103809]."));
    EXPECT_TRUE(log.contains("Unknown messageType [218103809]"));
    EXPECT_TRUE(media->received().empty());
}

// Which access nodes a request wakes, in the order they are asked.
TEST_F(VirtualServerRouterTest, ThePowerOnStepAsksForTheCandidatesOfEachRequest) {
    // One routed request and its effect. A negative member stands for a client group and 0 for a
    // member without id. Each settings pair is a name and its value. Each entry of answers is the
    // reply to one message; in power(a, b) the first number is the result of the service and the
    // second the status of the client. The ids in asked are in the order of the messages, and
    // logged is one line that has to appear.
    struct Case {
        const char* name;
        std::vector<long> members;
        std::vector<std::pair<std::string, long>> settings;
        FkMessageBase request;
        std::vector<std::vector<PeerReply>> answers;
        std::vector<uint32_t> asked;
        const char* logged;
    };
    // Trace of the second case: members 9, 8, 0, 9, 8 lose the 0 and the repeats and are sorted to
    // 8, 9. Client 8 answers 66503 and is given up after one message, then 9 answers 0 and ends
    // the search. A named node replaces the members altogether: browse(5) asks only 5 although 8
    // is a member, and naming pseudo client 7 gives no candidate at all, with no return to the
    // members. Cases that expect nobody to be asked mostly script a success as well, so the
    // silence comes from the router.
    const Case cases[] = {
        {"turned off",
         {8},
         {{"PowerOnClients_GUI", 0}},
         preview(kVCenter),
         {power(0, 0)},
         {},
         "Powering on clients is disabled."},
        {"preview: members once each, ascending; a member without id skipped",
         {9, 8, 0, 9, 8},
         {},
         preview(kVCenter),
         {power(0, 66503), power(0, 0)},
         {8, 9},
         "Powering on client [9]/[delta] succeeded."},
        {"66503 then on: a third candidate untouched",
         {6, 8, 9},
         {},
         preview(kVCenter),
         {power(0, 66503), power(0, 0)},
         {6, 8},
         "Powering on client [6]/[beta] failed."},
        {"client groups come as their clients",
         {-3},
         {},
         preview(kVCenter),
         {power(0, 66503)},
         {6, 9},
         "Powering on client [9]/[delta] failed."},
        {"a named access node is the one candidate",
         {8},
         {},
         browse(5, kVCenter),
         {power(0, 0)},
         {5},
         "Powering on client [5]/[alpha] succeeded."},
        {"a named access node with the Unix core package",
         {8},
         {},
         browse(6, kVCenter),
         {power(0, 0)},
         {6},
         "Powering on client [6]/[beta] succeeded."},
        {"a pseudo client as named node: no candidate",
         {8},
         {},
         guestBrowse(7, kVCenter),
         {power(0, 0)},
         {},
         "Physical client list is empty."},
        {"guest browse without node: the members",
         {9},
         {},
         guestBrowse(0, kVCenter),
         {power(0, 0)},
         {9},
         "Powering on client [9]/[delta] succeeded."},
        {"inventory browse without node: the members",
         {6},
         {},
         browse(0, kVCenter),
         {power(0, 0)},
         {6},
         "Powering on client [6]/[beta] succeeded."},
        {"restore destinations with a named node",
         {6},
         {},
         destinations(8, kVCenter),
         {power(0, 0)},
         {8},
         "Powering on client [8]/[gamma] succeeded."},
        {"an instance without members: no candidate",
         {6},
         {},
         preview(kVmGuest),
         {power(0, 0)},
         {},
         "Physical client list is empty."},
        {"restore destinations without node: the members",
         {6},
         {},
         destinations(0, kVCenter),
         {power(0, 0)},
         {6},
         "Powering on client [6]/[beta] succeeded."},
        {"a service failure moves to the next candidate",
         {6, 8},
         {},
         preview(kVCenter),
         {power(12, 0), power(0, 0)},
         {6, 8},
         "Powering on client [6]/[beta] failed. Error [12]"},
        {"the router's own request type is not powered on",
         {6},
         {},
         EVGui::SetApplicationPropertyReq(),
         {},
         {},
         "Powering on clients is not supported for message type [234338811]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPeer(c.settings);  // a peer per case counts only its own messages
        memberServers(c.members);
        // Replies are scripted after freshPeer(), so that they belong to the peer of this case,
        // and before route(), which sends the messages.
        media->onEach(KZMMCloudVMInfo::kPowerManagement, c.answers);
        // Created anew in each round, right before routing, so a line logged by an earlier case
        // cannot satisfy the check below.
        EvLogCapture log;
        route(c.request);
        // Compares order as well as content: an extra message after a success, a repeated client
        // or a different order fails here.
        EXPECT_EQ(poweredClients(), c.asked);
        EXPECT_TRUE(log.contains(c.logged));
        // Each a power-on of the client: its id, no text, operation 1, option 0.
        for (const PeerMessage& message : media->received())
            EXPECT_EQ(message.payload.substr(4), ClientPeer::be32(0) + ClientPeer::be32(1) + ClientPeer::be32(0));
    }
}

// A request of a powered-on type that does not decode stops the power-on
// step before any candidate is sought.
TEST_F(VirtualServerRouterTest, ARequestThatDoesNotDecodeWakesNoAccessNode) {
    // Gives the step a client it could wake. Without a member, an empty list of received messages
    // would prove nothing.
    memberServers({6});
    // Exactly the powered-on types. kSetInstanceProperties is left out because it is turned away
    // from the power-on step by its type, before decoding could matter.
    for (unsigned long type : {kGuestVmBrowse, kInventoryPreview, kInventoryBrowse, kRestoreDestinations}) {
        SCOPED_TRACE(type);
        freshPeer({});
        media->onEach(KZMMCloudVMInfo::kPowerManagement, {power(0, 0)});
        EvLogCapture log;
        Envelope env;
        caller(env);
        // The type is passed explicitly, since this text has no complete root element from which a
        // key could be derived.
        callXmlText("onMsgVirtualServer", "<broken", env, {type});
        EXPECT_TRUE(log.contains("returned from unserialize."));
        // This line is logged when candidates were sought and none was found. Its absence shows
        // that the step ended earlier, at the decoding.
        EXPECT_FALSE(log.contains("Physical client list is empty."));
        EXPECT_TRUE(media->received().empty());
    }
}

// A candidate that stays pending: the retry count of polls, at least one,
// each followed by a wait, then the next candidate.
TEST_F(VirtualServerRouterTest, APendingCandidateIsPolledTheRetryCountThenLeft) {
    // The retry count set, or none: ten polls.
    const std::pair<std::vector<std::pair<std::string, long>>, size_t> cases[] = {
        {{{"PowerOnClientMaxRetry_GUI", 0}}, 1},
        {{{"PowerOnClientMaxRetry_GUI", 1}}, 1},
        {{{"PowerOnClientMaxRetry_GUI", 2}}, 2},
        {{}, 10},
    };
    // With a retry count of 2 the peer answers 7, 7, 0, and the expected messages go to 6, 6, 8:
    // two polls of the first client, then one message that brings on the second. Counts 0 and 1
    // both give a single poll.
    for (const auto& [retry, polls] : cases) {
        SCOPED_TRACE(polls);
        freshPeer(retry);
        memberServers({6, 8});
        // Parentheses matter here: they select the constructor that makes `polls` copies of the
        // pending reply. The number of scripted pending replies equals the expected polls, so a
        // poll too few would hand a pending reply to client 8 and a poll too many would give
        // client 6 the success.
        std::vector<std::vector<PeerReply>> answers(polls, power(0, kPending));
        answers.push_back(power(0, 0));  // the next candidate comes on
        media->onEach(KZMMCloudVMInfo::kPowerManagement, answers);
        EvLogCapture log;
        route(preview(kVCenter));
        // Also the count-and-value constructor; braces would make a list of the two numbers
        // `polls` and 6.
        std::vector<uint32_t> asked(polls, 6);
        asked.push_back(8);
        EXPECT_EQ(poweredClients(), asked);
        EXPECT_TRUE(log.contains("Reached timeout for client [6]/[beta] "));
        EXPECT_TRUE(log.contains("Waiting for client's [6]/[beta] power on status. Got status as [7]."));
        EXPECT_TRUE(log.contains("Powering on client [8]/[gamma] succeeded."));
    }
}

// A failing power-on never blocks the request. Both members are tried in turn, each failure is
// logged with its error, and the handler still runs afterwards, which the last expected line
// shows. The error number is left open by ending the expected text at the bracket.
TEST_F(VirtualServerRouterTest, WithoutTheServiceEveryCandidateFailsAndTheRequestGoesOn) {
    memberServers({6, 8});
    settings({}, false);
    EvLogCapture log;
    XmlAnswer answer = route(preview(kVCenter));
    EXPECT_TRUE(log.contains("Powering on client [6]/[beta] failed. Error ["));
    EXPECT_TRUE(log.contains("Powering on client [8]/[gamma] failed. Error ["));
    EXPECT_TRUE(log.contains("sending xml error to gui"));
}

// The lookup below the power-on step keeps what the step later removes: members stay in their
// configured order and repeats remain. From 8, -3, 0, 8 it appends 8, then clients 6 and 9 of
// group -3, skips the 0 and appends 8 again. Sorting and dropping repeats are therefore the work
// of the power-on step, not of this function.
TEST_F(VirtualServerRouterTest, MemberServersAreAppendedToTheCallersList) {
    memberServers({8, -3, 0, 8});
    // The 42 is no member. It has to stay in front, which shows that the list is extended and not
    // replaced.
    std::list<unsigned long> clients{42};
    unsigned long instance = kVCenter;
    EXPECT_TRUE(getPhysicalClientIds(instance, clients));
    EXPECT_EQ(clients, (std::list<unsigned long>{42, 8, 6, 9, 8}));

    // The result tells whether the list holds anything after the call, not whether members were
    // found. For the same instance without members an empty list gives false and a log line, while
    // a list that already holds 4 gives true and stays as it is.
    std::list<unsigned long> none;
    unsigned long withoutMembers = kVmGuest;
    EvLogCapture log;
    EXPECT_FALSE(getPhysicalClientIds(withoutMembers, none));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log.contains("returned empty result."));
    std::list<unsigned long> kept{4};
    EXPECT_TRUE(getPhysicalClientIds(withoutMembers, kept));
    EXPECT_EQ(kept, (std::list<unsigned long>{4}));
}

// Each routed handler called as the router calls it, with a request that
// does not decode: the code it returns with its answer, whole.
TEST_F(VirtualServerRouterTest, EachHandlerReturnsItsCodeForARequestThatDoesNotDecode) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    // The order of this table is the order of the expected text further down, because all answers
    // are joined into one string. A handler added, removed or moved here needs the same change
    // there.
    const std::pair<const char*, Handler> handlers[] = {
        {"setVirtualServerApplicationProps", &VirtualizationHandlers::setVirtualServerApplicationProps},
        {"getVirtualServerApplicationProps", &VirtualizationHandlers::getVirtualServerApplicationProps},
        {"setVirtualServerBackupSetProps", &VirtualizationHandlers::setVirtualServerBackupSetProps},
        {"getVirtualServerAllBSSubclientProp", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp},
        {"getVirtualServerBackupSetProps", &VirtualizationHandlers::getVirtualServerBackupSetProps},
        {"getVMDynamicContent", &VirtualizationHandlers::getVMDynamicContent},
        {"setVMDynamicContent", &VirtualizationHandlers::setVMDynamicContent},
        {"transferVMDynamicContent", &VirtualizationHandlers::transferVMDynamicContent},
        {"getVirtualServerManualDiscovery", &VirtualizationHandlers::getVirtualServerManualDiscovery},
        {"getVirtualMachineDestination", &VirtualizationHandlers::getVirtualMachineDestination},
        {"browseGuestVirtualMachine", &VirtualizationHandlers::browseGuestVirtualMachine},
        {"getVirtualMachineDisks", &VirtualizationHandlers::getVirtualMachineDisks},
        {"getVirtualMachineDetails", &VirtualizationHandlers::getVirtualMachineDetails},
        {"getBrowseInventory", &VirtualizationHandlers::getBrowseInventory},
        {"previewInventory", &VirtualizationHandlers::previewInventory},
        {"getBrowseImages", &VirtualizationHandlers::getBrowseImages},
        {"RefreshVirtualServerTemplates", &VirtualizationHandlers::RefreshVirtualServerTemplates},
        {"setBlockReplicationInfoReq", &VirtualizationHandlers::setBlockReplicationInfoReq},
        {"DeleteBlrPair", &VirtualizationHandlers::DeleteBlrPair},
        {"ValidateVSCredentials", &VirtualizationHandlers::ValidateVSCredentials},
        {"onMsgAutoFailover", &VirtualizationHandlers::onMsgAutoFailover},
        {"UpdateBlrRecoveryOptions", &VirtualizationHandlers::UpdateBlrRecoveryOptions},
        {"SendBlrVmOpReq", &VirtualizationHandlers::SendBlrVmOpReq},
        {"getBlockLevelReplicationVMBootScaleReq", &VirtualizationHandlers::getBlockLevelReplicationVMBootScaleReq},
        {"setVMBlockLevelReplicationReq", &VirtualizationHandlers::setVMBlockLevelReplicationReq},
        {"setVMBlockLevelReplicationTaskXML", &VirtualizationHandlers::setVMBlockLevelReplicationTaskXML},
        {"getVMBlockLevelReplicationTaskXML", &VirtualizationHandlers::getVMBlockLevelReplicationTaskXML},
        {"setBlockLevelReplicationRecoveryOptionsXML",
         &VirtualizationHandlers::setBlockLevelReplicationRecoveryOptionsXML},
        {"getBlockLevelReplicationRecoveryOptionsXML",
         &VirtualizationHandlers::getBlockLevelReplicationRecoveryOptionsXML},
        {"setBlockLevelReplicationReq", &VirtualizationHandlers::setBlockLevelReplicationReq},
    };
    std::string found;
    for (const auto& [name, handler] : handlers) {
        // Each handler gets its own envelope and its own text, so no call sees what the previous
        // one left in them.
        Envelope env;
        caller(env);
        // Serves as input and output: the handler reads the request from this string and leaves
        // its answer in the same one.
        std::string xml = "<not a request";
        // The temporary WholeApp lives until the end of this full expression, so it outlasts the
        // handler call made on it. The parentheses around the .* expression are required, because
        // a function call binds tighter than the member pointer operator.
        const long result = (VirtualizationHandlers::of(WholeApp().app()).*handler)(&env.info(), xml);
        // The handler's name leads its answer, so a difference in the joined text points to the
        // handler it belongs to.
        found += std::string(name) + ": " + xmlAnswerText(result, xml);
    }
    // Return code and errorCode are pinned separately because they need not agree:
    // getVirtualMachineDisks returns 0 with errorCode 1, while ValidateVSCredentials gives 102 for
    // both. The root element and the attribute that carries the message also differ between
    // handlers, so a shared error path put in their place would show up here. The comparison is
    // exact to the character, including the line break that ends each answer and the absence of
    // one before the first name.
    EXPECT_EQ(found, R"o(setVirtualServerApplicationProps: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualServerApplicationProps: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
setVirtualServerBackupSetProps: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualServerAllBSSubclientProp: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualServerBackupSetProps: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVMDynamicContent: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
setVMDynamicContent: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
transferVMDynamicContent: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualServerManualDiscovery: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualMachineDestination: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
browseGuestVirtualMachine: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualMachineDisks: answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVirtualMachineDetails: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getBrowseInventory: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
previewInventory: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getBrowseImages: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
RefreshVirtualServerTemplates: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
setBlockReplicationInfoReq: answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="GUI/GUI server Protocol error" />
DeleteBlrPair: answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRDeletePairResp errorCode="-1" errorMessage="Invalid xml requests" />
ValidateVSCredentials: answer: xml, result 102
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="102" errorMessage="XML Message unserialization failed." />
onMsgAutoFailover: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
UpdateBlrRecoveryOptions: answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid xml requests" />
SendBlrVmOpReq: answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRVMOpResp errorCode="-1" errorMessage="The replication request could not be read." errorText="The replication request could not be read." />
getBlockLevelReplicationVMBootScaleReq: answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_GetVMScaleResp errorCode="-1" errorMessage="The replication request could not be read." errorText="The replication request could not be read." />
setVMBlockLevelReplicationReq: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetVMBlockLevelReplicationResp errorCode="1" errorText="XML Message unserialization failed." />
setVMBlockLevelReplicationTaskXML: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getVMBlockLevelReplicationTaskXML: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
setBlockLevelReplicationRecoveryOptionsXML: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
getBlockLevelReplicationRecoveryOptionsXML: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
setBlockLevelReplicationReq: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="XML Message unserialization failed." />
)o");
}

}  // namespace virtual_server_router_test
