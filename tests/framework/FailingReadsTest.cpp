// Every handler of the host table (SeedWorld.h), run on a fresh copy of the
// world once to count its database reads and then with its first, a middle
// and its last read failing, answers no success and writes nothing, unless
// a table below names what it does instead and why. A handler that answers
// nothing (a legacy one without a frame, an XML one that leaves the request
// as it was) claims no success.

#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace failing_reads_test {

// The reads that a shared reader answers as a "no" when they fail, by table:
// the handler then takes that answer's road.
const std::map<std::string, std::string> kReadsAnsweredNo = {
    {"UMBrowserSessions",
     "a browser session that cannot be read is not open: the closed session's road, which some handlers answer "
     "with their response as it stands"},
    {"QZGlobalParam", "a global parameter that cannot be read is unset: its reader takes the parameter's default"},
    {"UMUsers",
     "a caller that cannot be read has no right: the handler answers its refusal, a list leaves the entity out"},
};

// What a handler does when a read of one table fails, where its behaviour
// allows it, by handler form and table, with the reason.
const std::map<std::pair<std::string, std::string>, Outcome> kAllowed = {
    // The read is the agent's names for the audit, after the reconfiguration
    // and the deletion are committed; the audit only names fewer.
    {{"onControlInstance (legacy)", "APP_jOVType"}, Outcome::SuccessWithRows},
    {{"onMsgReconfigureClient", "APP_jOVType"}, Outcome::SuccessWithRows},
    // The clients of the topology's special groups are read for the push,
    // after the commit; the push's failures do not change the answer.
    {{"onMsgCreateFirewallTopology", "APP_Platform"}, Outcome::SuccessWithRows},
    // A settings step whose read fails is logged and the walk goes on; the
    // reply keeps status 1 instead of the group's number.
    {{"onMsgManageServerGroupsSet (legacy)", "APP_ComponentProp"}, Outcome::SuccessWithRows},
    // The group's name only labels the events and the audit (" " when
    // empty); the push clients' read ends their list, the answer a success.
    {{"onMsgPushFirewallConfiguration", "APP_ClientGroup"}, Outcome::SuccessWithRows},
    {{"onMsgPushFirewallConfiguration", "APP_ClientGroupAssoc"}, Outcome::SuccessWithRows},
    // The Halvorn's name for the audit, or a snapshot for the change audit:
    // a failed one only leaves the audit out, the change is answered.
    {{"onMsgSetActivityControlAdvanced", "APP_Halvorn"}, Outcome::SuccessWithRows},
    {{"onMsgSetActivityControlAdvanced", "APP_ActivityControl"}, Outcome::SuccessWithRows},
    // The rules are saved before they are read back; a failed read-back only
    // leaves the audit out.
    {{"onMsgSetJobErrorDecision", "JobErrorRules"}, Outcome::SuccessWithRows},
    // A created cloud stays when its nodes cannot be assigned.
    {{"createLMAnalyticsCloud", "APP_Client"}, Outcome::KeepsRows},
    // The readiness run is recorded before the checks; a later step that
    // fails undoes nothing.
    {{"onMsgCheckReadiness", "MMHost"}, Outcome::KeepsRows},
    // Each option, setting, entry or section is stored on its own: a failed
    // step ends the request with the earlier ones left in place.
    {{"onMsgSetBrowseRecoveryOptions", "APP_HalvornSetting"}, Outcome::KeepsRows},
    {{"onMsgSetHalvornLevelSLAReq", "APP_HalvornSetting"}, Outcome::KeepsRows},
    {{"onMsgSetSLAPropertyReq", "APP_ClientGroup"}, Outcome::KeepsRows},
    {{"onMsgSetSpecificGlobalFilters", "APP_HalvornSetting"}, Outcome::KeepsRows},
    // The filters are read again for the new filter's id after it is stored;
    // an id not found is answered as status 0.
    {{"onMsgSetJobControllerFilters (legacy)", "APP_JobCtrlFilter"}, Outcome::KeepsRows},
    // The index-server list or group that cannot be read is answered as the
    // empty response; the roles read before a failed fetch are answered; a
    // pool whose nodes cannot be read is answered without its node list.
    {{"getIndexServerList", "APP_Client"}, Outcome::Success},
    {{"getIndexServerGroup", "APP_Client"}, Outcome::Success},
    {{"getIndexServerRoles", "IdxServerRole"}, Outcome::Success},
    {{"getIndexServerPoolNodes", "APP_ClientGroup"}, Outcome::Success},
    // A candidate whose properties cannot be read is left out of the
    // discovered servers; only the package rows' failure is answered.
    {{"discoverCloudConnectorServers", "APP_ClientProp"}, Outcome::Success},
    {{"discoverKestrumDriveServers", "APP_ClientProp"}, Outcome::Success},
    {{"discoverObjServerStorageAreas", "APP_ClientProp"}, Outcome::Success},
    // A failed filter read ends the request with the string empty: the host
    // receives no status.
    {{"getAllJCFilterData", "APP_JobCtrlFilter"}, Outcome::Success},
    // The servers, clouds or roles read before a failed fetch are answered;
    // a cloud whose details cannot be read is the empty response.
    {{"getAnalyticsBZList", "APP_Client"}, Outcome::Success},
    {{"getPseudoClientList", "APP_Client"}, Outcome::Success},
    {{"getPseudoClientList", "IdxServerRole"}, Outcome::Success},
    // The names of the summary's entities that cannot be converted are
    // rendered as the request gave them.
    {{"getSummaryInfo", "APP_Client"}, Outcome::Success},
    // A failed policies read is logged; the status query goes on.
    {{"handleContinuousLMSMsg", "LMPolicy"}, Outcome::Success},
    // A cloud list procedure that fails gives the empty list and no error.
    {{"lookupFASTClouds", "APP_ComponentProp"}, Outcome::Success},
    // The central server's release that cannot be read is 13; the patches
    // read before a failed fetch are answered.
    {{"onCheckGUIUpdates", "APP_Client"}, Outcome::Success},
    {{"onCheckGUIUpdates", "PatchConsoleUpdates"}, Outcome::Success},
    // The procedure's result code is not looked at: what does not decode is
    // the empty response.
    {{"onGetAvailableZookeeperListReq", "APP_Client"}, Outcome::Success},
    {{"onGetHACClusterClientListReq", "APP_ClientGroup"}, Outcome::Success},
    // The add-in context's error element carries errorCode 0 with the text;
    // the caller tells it from a result by its name.
    {{"onGetMailboxAddInContext", "APP_Application"}, Outcome::Success},
    // The error record's status 0 with the read's text is the list's failure
    // answer (status 1 is its success).
    {{"onMsgGetClientListForNameControl", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSnapShotEngine", "SMSnapShotEngine"}, Outcome::Success},
    {{"onMsgGetSnapShotVendor", "SMSnapShotEngine"}, Outcome::Success},
    {{"onMsgGetSnapVendors", "SMSnapShotEngine"}, Outcome::Success},
    // The firewall lists and settings answer what was complete before a
    // failed lookup or fetch, with code 0.
    {{"onMsgGetClientsForMnemonic", "APP_FirewallTopology"}, Outcome::Success},
    {{"onMsgGetClientsForMnemonic", "APP_FirewallTopologyAssoc"}, Outcome::Success},
    {{"onMsgGetFireWalledClientGroupList", "APP_ClientGroup"}, Outcome::Success},
    {{"onMsgGetFireWalledClientGroupListForFirewalledOQ", "APP_Platform"}, Outcome::Success},
    {{"onMsgGetFirewallConfiguration", "APP_Firewall"}, Outcome::Success},
    {{"onMsgGetFirewallConfiguration", "App_FWOutGoingRoutes"}, Outcome::Success},
    {{"onMsgGetFirewallConfiguration", "App_FirewallOptions"}, Outcome::Success},
    {{"onMsgGetNetworkThrottle", "APP_ClientGroup"}, Outcome::Success},
    {{"onMsgGetNetworkThrottle", "APP_NetworkThrottle"}, Outcome::Success},
    {{"onMsgGetNetworkThrottle", "APP_NetworkThrottleOptions"}, Outcome::Success},
    // The hosts whose rows cannot be read are skipped.
    {{"onMsgGetHostNetworkReq", "APP_VMHost"}, Outcome::Success},
    // A failed rules read answers the generic response with code 0.
    {{"onMsgGetJobErrorDecision", "JobErrorRules"}, Outcome::Success},
    // Members that cannot be listed answer that no SQL Server agent is there.
    {{"onMsgGetMSSQLAuthentication", "APP_Client"}, Outcome::Success},
    // A failed lookup gives a shorter or empty list with code 0.
    {{"onMsgGetOmbrelClientsForPseudoClient", "APP_InstanceName"}, Outcome::Success},
    // A failed OS type read is logged; the selection goes on with "Any".
    {{"onMsgGetProxyHost", "SimOperatingSystem"}, Outcome::Success},
    // A failed read of the agents' rows ends their list; what was gathered
    // is answered.
    {{"onMsgGetUpdateAgentInfo", "PatchUpdateAgentInfo"}, Outcome::Success},
    // The agents' client groups are cleared as a clean-up step whose
    // failures do not stop the deletion.
    {{"onMsgSetDeletedUA", "APP_ComponentProp"}, Outcome::Success},
};

// The handlers found answering success, or keeping rows, over a failed read,
// by handler form, with what they did: each is still to be mended, or to be
// allowed with its reason. One that ends cleanly fails the test: take it out.
const std::map<std::string, std::set<Outcome>> kNotYetMended = {
    {"HandleGetSubclientListForCIPolicy", {Outcome::Success}},
    {"OnMsgSybaseBrowse (legacy)", {Outcome::Success}},
    {"lookupAppTypeProperties (legacy)", {Outcome::Success}},
    {"lookupAppTypeRemoteProperties (legacy)", {Outcome::Success}},
    {"lookupBackupSetProperties (legacy)", {Outcome::Success}},
    {"lookupBackupSets (legacy)", {Outcome::Success}},
    {"lookupClientProperties (legacy)", {Outcome::Success}},
    {"lookupClientRemoteProperties (legacy)", {Outcome::Success}},
    {"lookupClients (legacy)", {Outcome::Success}},
    {"lookupClientsByAlertType (legacy)", {Outcome::Success}},
    {"lookupHalvornProperties (legacy)", {Outcome::Success}},
    {"lookupInstances (legacy)", {Outcome::Success}},
    {"lookupSQLFileGroups (legacy)", {Outcome::Success}},
    {"lookupSQLServers (legacy)", {Outcome::Success}},
    {"lookupSQLUnConfiguredServers (legacy)", {Outcome::Success}},
    {"lookupServerGroups (legacy)", {Outcome::Success}},
    {"lookupUnConfiguredDatabases (legacy)", {Outcome::Success}},
    {"lookupUnConfiguredFileGroups (legacy)", {Outcome::Success}},
    {"onGetAppClients (legacy)", {Outcome::Success}},
    {"onGetAppTypesUsed (legacy)", {Outcome::Success}},
    {"onHalvornParametersReturn (legacy)", {Outcome::Success}},
    {"onMsgBrowseContentForSnapshot (legacy)", {Outcome::Success}},
    {"onMsgCertificateRequest", {Outcome::Success}},
    {"onMsgCheckConflictingGuids (legacy)", {Outcome::Success}},
    {"onMsgDeleteSnapshot (legacy)", {Outcome::Success}},
    {"onMsgDoIlmClassesExist (legacy)", {Outcome::Success}},
    {"onMsgGetAllCDRDestPathsByClientID", {Outcome::Success}},
    {"onMsgGetAllDataPathsForSubClient (legacy)", {Outcome::Success}},
    {"onMsgGetAllReplicationSetsPointingToDestination (legacy)", {Outcome::Success}},
    {"onMsgGetAllSIDBQuestions", {Outcome::Success}},
    {"onMsgGetAppStorageConfig", {Outcome::Success}},
    {"onMsgGetAppTypeProperties (legacy)", {Outcome::Success}},
    {"onMsgGetAppTypeRemoteProperties (legacy)", {Outcome::Success}},
    {"onMsgGetAppTypes (legacy)", {Outcome::Success}},
    {"onMsgGetAutoPatchUpdateInfo (legacy)", {Outcome::Success}},
    {"onMsgGetBackupSetProperties (legacy)", {Outcome::Success}},
    {"onMsgGetBackupSets (legacy)", {Outcome::Success}},
    {"onMsgGetClientInterfaces (legacy)", {Outcome::Success}},
    {"onMsgGetClientProperties (legacy)", {Outcome::Success}},
    {"onMsgGetClientRemoteProperties (legacy)", {Outcome::Success}},
    {"onMsgGetClients (legacy)", {Outcome::Success}},
    {"onMsgGetDataFile (legacy)", {Outcome::Success}},
    {"onMsgGetDb2BackupImages (legacy)", {Outcome::Success}},
    {"onMsgGetDrAppid (legacy)", {Outcome::Success}},
    {"onMsgGetFLRDestinationDrivesOnClient", {Outcome::Success}},
    {"onMsgGetGRCHalvornProps", {Outcome::Success}},
    {"onMsgGetGlobalFilters (legacy)", {Outcome::Success}},
    {"onMsgGetHalvornProperties (legacy)", {Outcome::Success}},
    {"onMsgGetHalvorns (legacy)", {Outcome::Success}},
    {"onMsgGetInstanceProperties (legacy)", {Outcome::Success}},
    {"onMsgGetInstances (legacy)", {Outcome::Success}},
    {"onMsgGetIsHotSpotEnabled (legacy)", {Outcome::Success}},
    {"onMsgGetIsReplicationJOVInstalled (legacy)", {Outcome::Success}},
    {"onMsgGetJobControllerFilters (legacy)", {Outcome::Success}},
    {"onMsgGetMostRecentIndexTime (legacy)", {Outcome::Success}},
    {"onMsgGetOperationWindowsRules (legacy)", {Outcome::Success}},
    {"onMsgGetPDBs (legacy)", {Outcome::Success}},
    {"onMsgGetPDBsTableSpaces (legacy)", {Outcome::Success}},
    {"onMsgGetProxyHost", {Outcome::Success}},
    {"onMsgGetRestoreClients (legacy)", {Outcome::Success}},
    {"onMsgGetSQL61DatabaseFileFileGroups (legacy)", {Outcome::Success}},
    {"onMsgGetSQL61Servers (legacy)", {Outcome::Success}},
    {"onMsgGetSQL61UnConfiguredDatabases (legacy)", {Outcome::Success}},
    {"onMsgGetSQL61UnConfiguredServers (legacy)", {Outcome::Success}},
    {"onMsgGetSQLDatabaseLogMarks (legacy)", {Outcome::Success}},
    {"onMsgGetSQLDatabaseState (legacy)", {Outcome::Success}},
    {"onMsgGetSQLFileGroups (legacy)", {Outcome::Success}},
    {"onMsgGetSQLRestoreOptions (legacy)", {Outcome::Success}},
    {"onMsgGetSQLServers (legacy)", {Outcome::Success}},
    {"onMsgGetSQLSystemDatabases (legacy)", {Outcome::Success}},
    {"onMsgGetSQLUnConfiguredServers (legacy)", {Outcome::Success}},
    {"onMsgGetScmInfoList (legacy)", {Outcome::Success}},
    {"onMsgGetServerGroups (legacy)", {Outcome::Success}},
    {"onMsgGetSnapMirrorCopyListReq", {Outcome::Success}},
    {"onMsgGetSnapToSnapReq", {Outcome::Success}},
    {"onMsgGetSpecificGlobalFilters", {Outcome::Success}},
    {"onMsgGetSubClientProperties (legacy)", {Outcome::Success}},
    {"onMsgGetSubClients (legacy)", {Outcome::Success}},
    {"onMsgGetSubclientPolicies (legacy)", {Outcome::Success}},
    {"onMsgGetTableSpace (legacy)", {Outcome::Success}},
    {"onMsgGetTargetMailBoxes (legacy)", {Outcome::Success}},
    {"onMsgGetTreeViewForScp (legacy)", {Outcome::Success}},
    {"onMsgGetUnConfiguredDatabases (legacy)", {Outcome::Success}},
    {"onMsgGetUnConfiguredFileGroups (legacy)", {Outcome::Success}},
    {"onMsgGetUpdateAgentInfo", {Outcome::Success}},
    {"onMsgMakeSnapshotActive (legacy)", {Outcome::Success}},
    {"onMsgRecoverSnapshot (legacy)", {Outcome::Success}},
    {"onMsgSQLBrowse (legacy)", {Outcome::Success}},
    {"onMsgSQLFiles (legacy)", {Outcome::Success}},
    {"onMsgSetClientGroupsForClient", {Outcome::Success}},
    {"onMsgSetSubclientPolicy (legacy)", {Outcome::Success}},
    {"onMsgSetXmbADgroupsForSubclients (legacy)", {Outcome::Success}},
    {"onMsgSetXmbStorageGroupsForSubclients (legacy)", {Outcome::Success}},
    {"onMsgSevrickEnablerInstalled (legacy)", {Outcome::Success}},
    {"onMsgSybBrowse", {Outcome::Success}},
    {"onProcessXMLRequestSQL", {Outcome::Success}},
};

// Each request ran as the administrator if a seed does, its longest request:
// the one that reaches furthest.
std::vector<HandlerInput> oneSeedPerForm() {
    std::map<std::string, HandlerInput> chosen;
    const auto rank = [](const HandlerInput& input) {
        return std::make_pair((input.flags & HandlerInput::kCallerMask) == 0, input.payload.size());
    };
    for (HandlerInput& input : handlerSeeds()) {
        const auto [found, added] = chosen.emplace(handlerForm(input), input);
        if (!added && rank(input) > rank(found->second)) found->second = std::move(input);
    }
    std::vector<HandlerInput> seeds;
    for (auto& [form, input] : chosen) seeds.push_back(std::move(input));
    return seeds;
}

// Whether the run answered success: an answer, and no failure in it.
bool answeredSuccess(const HandlerInput& input, const SeedAnswer& answer) {
    const bool answered = answer.legacy ? !answer.reply.frames.empty() : answer.xml != input.payload;
    return answered && !answer.failed();
}

Outcome outcomeOf(const HandlerInput& input, const SeedRun& run) {
    const bool kept = !withoutRecords(run.changes).empty();
    if (answeredSuccess(input, run.answer)) return kept ? Outcome::SuccessWithRows : Outcome::Success;
    return kept ? Outcome::KeepsRows : Outcome::Clean;
}

class FailingReads : public SeedWorldTest {};

TEST_F(FailingReads, EveryHandlerAnswersNoSuccessAndWritesNothingWhenAReadFails) {
    const auto started = std::chrono::steady_clock::now();
    std::set<std::string> seen;
    std::set<std::pair<std::string, std::string>> allowedSeen;
    std::ostringstream table;
    int handlers = 0;
    for (const HandlerInput& input : oneSeedPerForm()) {
        const std::string form = handlerForm(input);
        const SeedRun whole = runOnCopy(input, input.payload, ReadFault{});
        // Its reads went through a thread of its own: none is counted here.
        if (whole.reads == 0) continue;
        ++handlers;
        std::set<int> failedReads;
        for (const FaultAt place : {FaultAt::First, FaultAt::Middle, FaultAt::Last}) {
            const ReadFault fault = ReadFault::at(place, whole.reads);
            if (!failedReads.insert(fault.nth).second) continue;
            const SeedRun failed = runOnCopy(input, input.payload, fault);
            const Outcome outcome = outcomeOf(input, failed);
            if (outcome == Outcome::Clean || kReadsAnsweredNo.count(failed.deniedTable)) continue;
            const auto allowed = kAllowed.find({form, failed.deniedTable});
            if (allowed != kAllowed.end() && allowed->second == outcome) {
                allowedSeen.insert(allowed->first);
                continue;
            }
            table << "  " << form << ", " << fault.name << " of " << whole.reads << " (" << failed.deniedTable
                  << "): " << nameOf(outcome) << "\n";
            const auto known = kNotYetMended.find(form);
            if (known != kNotYetMended.end()) seen.insert(form);
            EXPECT_TRUE(known != kNotYetMended.end() && known->second.count(outcome))
                << form << " with " << fault.name << " of " << whole.reads << " failing (" << failed.deniedTable
                << "): " << nameOf(outcome) << "\n"
                << failed.answer.describe() << "\n"
                << withoutRecords(failed.changes).describe();
        }
    }
    for (const auto& [form, outcomes] : kNotYetMended) EXPECT_TRUE(seen.count(form)) << form << " ends cleanly now";
    for (const auto& [read, outcome] : kAllowed)
        EXPECT_TRUE(allowedSeen.count(read))
            << read.first << " with a read of " << read.second << " failing is no " << nameOf(outcome) << " now";
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count() /
        1000.0;
    std::printf("handlers with a read failed (%d, %.1f s), those not clean:\n%s", handlers, seconds,
                table.str().c_str());
}

}  // namespace failing_reads_test
