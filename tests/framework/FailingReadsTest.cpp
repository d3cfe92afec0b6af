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
    // The group's and the clients' names only label the events and the
    // audit (" " when empty); the push clients' read ends their list, the
    // answer a success.
    {{"onMsgPushFirewallConfiguration", "APP_ClientGroup"}, Outcome::SuccessWithRows},
    {{"onMsgPushFirewallConfiguration", "APP_Client"}, Outcome::SuccessWithRows},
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
    {{"onMsgSetSLAPropertyReq", "App_Plan"}, Outcome::KeepsRows},
    {{"onMsgSetSLAPropertyReq", "UMRoleAssociations"}, Outcome::KeepsRows},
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
    // A browse list or property page is ended whatever its lookup met: a list
    // that cannot be read ends early, a property that cannot be read is left
    // out or sent with its default, the agent or instance state as read.
    {{"lookupAppTypeProperties (legacy)", "APP_Halvorn"}, Outcome::Success},
    {{"lookupAppTypeRemoteProperties (legacy)", "LicUsage"}, Outcome::Success},
    {{"lookupAppTypeRemoteProperties (legacy)", "simAllOmbrelRel"}, Outcome::Success},
    {{"lookupBackupSetProperties (legacy)", "APP_Application"}, Outcome::Success},
    {{"lookupBackupSets (legacy)", "APP_BackupSetName"}, Outcome::Success},
    {{"lookupBackupSets (legacy)", "APP_BackupSetProp"}, Outcome::Success},
    {{"lookupClientProperties (legacy)", "APP_ClientProp"}, Outcome::Success},
    {{"lookupClientRemoteProperties (legacy)", "APP_JOVName"}, Outcome::Success},
    {{"lookupClientRemoteProperties (legacy)", "SimOperatingSystem"}, Outcome::Success},
    {{"lookupClients (legacy)", "APP_Client"}, Outcome::Success},
    {{"lookupClients (legacy)", "APP_ClientProp"}, Outcome::Success},
    {{"lookupClientsByAlertType (legacy)", "APP_Client"}, Outcome::Success},
    {{"lookupInstances (legacy)", "APP_InstanceName"}, Outcome::Success},
    {{"onGetAppTypesUsed (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetAppTypeProperties (legacy)", "APP_JOVName"}, Outcome::Success},
    {{"onMsgGetAppTypeProperties (legacy)", "simAllOmbrelRel"}, Outcome::Success},
    {{"onMsgGetAppTypeRemoteProperties (legacy)", "LicUsage"}, Outcome::Success},
    {{"onMsgGetAppTypeRemoteProperties (legacy)", "simAllOmbrelRel"}, Outcome::Success},
    {{"onMsgGetAppTypes (legacy)", "APP_ActivityControl"}, Outcome::Success},
    {{"onMsgGetAppTypes (legacy)", "APP_JOVName"}, Outcome::Success},
    {{"onMsgGetBackupSetProperties (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetBackupSetProperties (legacy)", "APP_BackupSetName"}, Outcome::Success},
    {{"onMsgGetBackupSets (legacy)", "APP_BackupSetName"}, Outcome::Success},
    {{"onMsgGetBackupSets (legacy)", "APP_BackupSetProp"}, Outcome::Success},
    {{"onMsgGetClientInterfaces (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetClientProperties (legacy)", "APP_ClientProp"}, Outcome::Success},
    {{"onMsgGetClientRemoteProperties (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetClientRemoteProperties (legacy)", "APP_JOVName"}, Outcome::Success},
    {{"onMsgGetClients (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetDrAppid (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetInstanceProperties (legacy)", "APP_InstanceName"}, Outcome::Success},
    {{"onMsgGetInstances (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetInstances (legacy)", "APP_InstanceProp"}, Outcome::Success},
    {{"onMsgGetSubClientProperties (legacy)", "APP_BackupSetName"}, Outcome::Success},
    {{"onMsgGetSubClients (legacy)", "APP_BackupSetName"}, Outcome::Success},
    // The Halvorn's activity flags take what each check reports, its result
    // untested.
    {{"lookupHalvornProperties (legacy)", "APP_ActivityControl"}, Outcome::Success},
    {{"onMsgGetHalvornProperties (legacy)", "APP_ActivityControl"}, Outcome::Success},
    {{"onMsgGetHalvorns (legacy)", "APP_ActivityControl"}, Outcome::Success},
    // A restore or application client list that cannot be read leaves the
    // reply without clients; it is still ended.
    {{"onGetAppClients (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetRestoreClients (legacy)", "APP_Client"}, Outcome::Success},
    // The SQL Server lists and pages end at what they cannot read: the stream
    // is closed with the items already added and no failure status.
    {{"lookupSQLFileGroups (legacy)", "sqlDatabase"}, Outcome::Success},
    {{"lookupSQLServers (legacy)", "sqlInstance"}, Outcome::Success},
    {{"lookupSQLUnConfiguredServers (legacy)", "APP_Platform"}, Outcome::Success},
    {{"lookupUnConfiguredDatabases (legacy)", "sqlInstance"}, Outcome::Success},
    {{"lookupUnConfiguredFileGroups (legacy)", "sqlDatabase"}, Outcome::Success},
    {{"onMsgGetSQL61DatabaseFileFileGroups (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQL61DatabaseFileFileGroups (legacy)", "APP_InstanceName"}, Outcome::Success},
    {{"onMsgGetSQL61Servers (legacy)", "sqlInstance"}, Outcome::Success},
    {{"onMsgGetSQL61UnConfiguredDatabases (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQL61UnConfiguredServers (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetSQL61UnConfiguredServers (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQLDatabaseLogMarks (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQLDatabaseLogMarks (legacy)", "sqlLogMarkInfo"}, Outcome::Success},
    {{"onMsgGetSQLDatabaseState (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetSQLFileGroups (legacy)", "sqlDatabase"}, Outcome::Success},
    {{"onMsgGetSQLRestoreOptions (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQLRestoreOptions (legacy)", "sqldbbackupinfo"}, Outcome::Success},
    {{"onMsgGetSQLServers (legacy)", "sqlInstance"}, Outcome::Success},
    {{"onMsgGetSQLSystemDatabases (legacy)", "sqlInstance"}, Outcome::Success},
    {{"onMsgGetSQLUnConfiguredServers (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgGetSQLUnConfiguredServers (legacy)", "APP_Platform"}, Outcome::Success},
    {{"onMsgGetUnConfiguredDatabases (legacy)", "sqlInstance"}, Outcome::Success},
    {{"onMsgGetUnConfiguredFileGroups (legacy)", "sqlDatabase"}, Outcome::Success},
    {{"onMsgSQLBrowse (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgSQLBrowse (legacy)", "sqlInstance"}, Outcome::Success},
    {{"onMsgSQLFiles (legacy)", "APP_Client"}, Outcome::Success},
    {{"onMsgSQLFiles (legacy)", "sqlDatabase"}, Outcome::Success},
    // A server group's members that cannot be read are left out of the reply.
    {{"lookupServerGroups (legacy)", "APP_ClientGroupAssoc"}, Outcome::Success},
    {{"onMsgGetServerGroups (legacy)", "APP_ClientGroupAssoc"}, Outcome::Success},
    // The database agents' lists that cannot be fetched send a reply without
    // rows.
    {{"onMsgGetDataFile (legacy)", "OracleDataFiles"}, Outcome::Success},
    {{"onMsgGetDb2BackupImages (legacy)", "AMDb2BackupImage"}, Outcome::Success},
    {{"onMsgGetPDBs (legacy)", "APP_OraBrowsePDB"}, Outcome::Success},
    {{"onMsgGetPDBsTableSpaces (legacy)", "APP_OraBrowsePDB"}, Outcome::Success},
    {{"onMsgGetTableSpace (legacy)", "APP_OraBrowseTableSpace"}, Outcome::Success},
    // A mailbox or subclient policy list that cannot be read is the empty
    // reply of its code.
    {{"onMsgGetSubclientPolicies (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetTargetMailBoxes (legacy)", "APP_Application"}, Outcome::Success},
    {{"onMsgGetTreeViewForScp (legacy)", "APP_Application"}, Outcome::Success},
    // The status browse sends item 14026 with what its call left.
    {{"OnMsgSybaseBrowse (legacy)", "APP_Client"}, Outcome::Success},
    // The work token's mail clients that cannot be read are logged only; the
    // mail server is taken again after the Halvorn is saved, its result
    // unexamined.
    {{"onHalvornParametersReturn (legacy)", "APP_Client"}, Outcome::Success},
    {{"onHalvornParametersReturn (legacy)", "APP_HalvornSetting"}, Outcome::Success},
    // A snapshot browse without application data still sends its end item.
    {{"onMsgBrowseContentForSnapshot (legacy)", "QRApplicationDirs"}, Outcome::Success},
    // A data path that cannot be read is left out; the reply always ends.
    {{"onMsgGetAllDataPathsForSubClient (legacy)", "APP_SubclientDataPath"}, Outcome::Success},
    // The first fetch without a row, an error alike, ends the destination's sets.
    {{"onMsgGetAllReplicationSetsPointingToDestination (legacy)", "APP_BackupSetProp"}, Outcome::Success},
    // A download setting that cannot be read goes out as an empty text or 0.
    {{"onMsgGetAutoPatchUpdateInfo (legacy)", "APP_ClientProp"}, Outcome::Success},
    // The global filters' read always sends all its items.
    {{"onMsgGetGlobalFilters (legacy)", "APP_HalvornSetting"}, Outcome::Success},
    // The job-controller filters that cannot be read shorten the stream to its
    // begin and end.
    {{"onMsgGetJobControllerFilters (legacy)", "APP_JobCtrlFilter"}, Outcome::Success},
    // An archive query that fails answers the reply without the index time.
    {{"onMsgGetMostRecentIndexTime (legacy)", "archFile"}, Outcome::Success},
    // The operation-window rules' lookup failures are not reported; the reply
    // is always sent.
    {{"onMsgGetOperationWindowsRules (legacy)", "APP_OpWindowRule"}, Outcome::Success},
    {{"onMsgGetOperationWindowsRules (legacy)", "App_CompanyProp"}, Outcome::Success},
    // The backup set's modified time of the final reply is read after the walk,
    // its result unchecked.
    {{"onMsgSetSubclientPolicy (legacy)", "APP_BackupSetName"}, Outcome::Success},
    // The Exchange archiver lists' entity failures are logged; the answer is
    // success.
    {{"onMsgSetXmbADgroupsForSubclients (legacy)", "APP_SubClientProp"}, Outcome::Success},
    {{"onMsgSetXmbStorageGroupsForSubclients (legacy)", "APP_SubClientProp"}, Outcome::Success},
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
    {{"onMsgGetNetworkThrottle", "APP_ClientGroupProp"}, Outcome::Success},
    {{"onMsgGetNetworkThrottle", "APP_NetworkThrottleOptions"}, Outcome::Success},
    // The hosts whose rows cannot be read are skipped.
    {{"onMsgGetHostNetworkReq", "APP_VMHost"}, Outcome::Success},
    // A failed rules read answers the generic response with code 0.
    {{"onMsgGetJobErrorDecision", "JobErrorRules"}, Outcome::Success},
    // Members that cannot be listed answer that no SQL Server agent is there.
    {{"onMsgGetMSSQLAuthentication", "APP_Client"}, Outcome::Success},
    {{"onMsgGetMSSQLAuthentication", "APP_JOVName"}, Outcome::Success},
    // A failed lookup gives a shorter or empty list with code 0.
    {{"onMsgGetOmbrelClientsForPseudoClient", "APP_InstanceName"}, Outcome::Success},
    // A failed OS type read is logged; the selection goes on with "Any".
    {{"onMsgGetProxyHost", "SimOperatingSystem"}, Outcome::Success},
    // A failed read of the agents' rows or of the candidate clients ends
    // that list; what was gathered is answered.
    {{"onMsgGetUpdateAgentInfo", "APP_Client"}, Outcome::Success},
    {{"onMsgGetUpdateAgentInfo", "PatchUpdateAgentInfo"}, Outcome::Success},
    // The agents' client groups are cleared as a clean-up step whose
    // failures do not stop the deletion.
    {{"onMsgSetDeletedUA", "APP_ComponentProp"}, Outcome::Success},
    // A store list whose procedure fails is logged and answered as the empty
    // text.
    {{"onMsgGetAllSIDBQuestions", "IdxSIDBStore"}, Outcome::Success},
    {{"onMsgGetAllSIDBQuestions", "IdxSIDBSubStore"}, Outcome::Success},
    // A node whose client or machine configuration cannot be read stops the
    // layout: the nodes before it keep their volumes, the answer result 0.
    {{"onMsgGetAppStorageConfig", "APP_Client"}, Outcome::Success},
    {{"onMsgGetAppStorageConfig", "APP_QuendalResponseFile"}, Outcome::Success},
    // A failed properties fetch is logged; the answer holds what was collected.
    {{"onMsgGetGRCHalvornProps", "GRC_HalvornProp"}, Outcome::Success},
    // The response has no failure field: a filter list that cannot be read
    // answers it with no field set, as a refusal does (a read sets the switch).
    {{"onMsgGetSpecificGlobalFilters", "APP_HalvornSetting"}, Outcome::Success},
    // The client's name only labels the audit record; the memberships are
    // changed and answered.
    {{"onMsgSetClientGroupsForClient", "APP_Client"}, Outcome::Success},
    // On the recovery-point route only the log reports a failed back-end
    // call: the text is what the call left, here empty.
    {{"onProcessXMLRequestSQL", "APP_Application"}, Outcome::Success},
};

Outcome outcomeOf(const HandlerInput& input, const SeedRun& run) {
    const bool kept = !withoutRecords(run.changes).empty();
    if (answeredSuccess(input, run.answer)) return kept ? Outcome::SuccessWithRows : Outcome::Success;
    return kept ? Outcome::KeepsRows : Outcome::Clean;
}

class FailingReads : public SeedWorldTest {};

TEST_F(FailingReads, EveryHandlerAnswersNoSuccessAndWritesNothingWhenAReadFails) {
    const auto started = std::chrono::steady_clock::now();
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
            ADD_FAILURE()
                << form << " with " << fault.name << " of " << whole.reads << " failing (" << failed.deniedTable
                << "): " << nameOf(outcome) << "\n"
                << failed.answer.describe() << "\n"
                << withoutRecords(failed.changes).describe() << "\n"
                << "mend it to answer the read's failure with nothing written, or, where its behaviour allows "
                   "that outcome, add it to kAllowed with the reason";
        }
    }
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
