// Every writer of the host table (SeedWorld.h), and the writing entries the
// host calls directly, run whole to count its row writes and then with a
// write failing half-way (the middle one, and the last where it differs) on
// a fresh copy of the world, answers a failure and leaves nothing, unless the
// table below names what it does instead and why.
// A failed run that left the rows as they were writes no audit record, alert
// or event that its whole run writes: those name a change that was not stored.

#include "tests/support/SeedWorld.h"

#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "security/CompanyCleanupExports.inc"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace half_way_writes_test {

// The writers whose failed write may end otherwise, by handler form.
const std::map<std::string, Outcome> kAllowed = {
    // Each value is set on its own and a failed one is logged, the next one
    // still set; the answer holds the values as they are stored.
    {"onMsgDefaultDataPath", Outcome::SuccessWithRows},
    // Its failure answer is the empty response (type 0), which holds no code.
    {"onMsgDefaultImportExportPath", Outcome::Success},
    // The writers below store their settings one by one and answer the first
    // (or, for the download settings, the ROMS and the VM discovery settings,
    // each) failure; what was stored before it stays.
    {"onMsgSetAutoPatchUpdateInfo (legacy)", Outcome::KeepsRows},
    {"onMsgSetBrowseRecoveryOptions", Outcome::KeepsRows},
    {"onMsgSetHalvornLevelSLAReq", Outcome::KeepsRows},
    {"onMsgSetROMSSettingsOption", Outcome::KeepsRows},
    {"onMsgSetVMDiscoveryOptions", Outcome::KeepsRows},
    // The custodians its procedure filled stay when a later step fails.
    {"populateCaseTablesByDefinition", Outcome::KeepsRows},
    // Writers on rows of their own. The ageing request is best-effort: the
    // deletion is stored and answered without it.
    {"onControlSubClient (legacy)", Outcome::SuccessWithRows},
    // Each property stores on its own: what was stored before a refused or
    // failed one stays.
    {"onMsgSetReplicationSets (legacy)", Outcome::KeepsRows},
    // The modifier row is only logged: the group is stored without it.
    {"manageClientGroup", Outcome::SuccessWithRows},
    // Each entry is set by its owner's own request: what an earlier entry
    // stored stays when a later one fails.
    {"onMsgSetSLAPropertyReq", Outcome::KeepsRows},
    // The pushes to the clients are queued after the commit; a failure to
    // queue one is logged and the stored change is answered.
    {"onMsgDeleteFirewallTopology", Outcome::SuccessWithRows},
    {"onMsgUpdateFirewallTopology", Outcome::SuccessWithRows},
};

// What a failed write of `form` may end in besides a failure that keeps nothing.
Outcome allowedOutcome(const std::string& form) {
    const auto found = kAllowed.find(form);
    return found == kAllowed.end() ? Outcome::Clean : found->second;
}

class HalfWayWrites : public SeedWorldTest {
protected:
    // Runs `input` whole and with its middle and last write failing (and
    // the first write of `lateTable` when given); checks what each failed run
    // answered and kept, and adds a line per run to the table. Its writes
    // run whole (0 when they went through a thread of their own, none then
    // counted here).
    int check(const HandlerInput& input, const char* lateTable = nullptr,
              std::optional<Outcome> allowed = std::nullopt) {
        const std::string form = handlerForm(input);
        return checkRuns(
            form, [&](const auto& fault) { return runOnCopy(input, input.payload, fault); }, lateTable,
            allowed.value_or(allowedOutcome(form)));
    }
    // The same for an entry the host calls directly, named `form`.
    int check(const std::string& form, const DirectRun& direct, const char* lateTable, Outcome allowed) {
        return checkRuns(
            form, [&](const auto& fault) { return runOnCopy(direct, fault); }, lateTable, allowed);
    }
    // `run` runs the writer on a fresh copy, its writes counted or under a fault.
    template <class Run>
    int checkRuns(const std::string& form, Run run, const char* lateTable, Outcome expected) {
        const SeedRun whole = run(SeedFault::Counted);
        wholeAnswer = whole.answer;
        if (whole.writes == 0) return 0;
        const std::multiset<std::string> wholeRecords = recordsOf(whole.changes);
        std::vector<WriteFault> faults = {WriteFault::at(FaultAt::Middle, whole.writes)};
        if ((whole.writes + 1) / 2 != whole.writes) faults.push_back(WriteFault::at(FaultAt::Last, whole.writes));
        if (lateTable) faults.push_back(WriteFault::at(FaultAt::First, lateTable, 1));
        for (const WriteFault& fault : faults) {
            const SeedRun failed = run(fault);
            const RowChanges kept = withoutRecords(failed.changes);
            const Outcome outcome = failed.answer.failed()
                                        ? (kept.empty() ? Outcome::Clean : Outcome::KeepsRows)
                                        : (kept.empty() ? Outcome::Success : Outcome::SuccessWithRows);
            table << "  " << form << ", " << fault.name << " of " << whole.writes << ": " << nameOf(outcome) << "\n";
            if (expected != Outcome::Clean) seen.insert(form);
            EXPECT_TRUE(outcome == Outcome::Clean || outcome == expected ||
                        (expected == Outcome::SuccessWithRows && outcome == Outcome::Success))
                << form << " with " << fault.name << " of " << whole.writes << ": " << nameOf(outcome) << "\n"
                << failed.answer.describe() << "\n"
                << kept.describe();
            if (!kept.empty() || recordsTheAttempt(form)) continue;
            for (const std::string& record : recordsOf(failed.changes))
                EXPECT_EQ(wholeRecords.count(record), 0u)
                    << form << " with " << fault.name << " records a change it did not store: " << record;
        }
        return whole.writes;
    }
    void print(const char* what, size_t count, std::chrono::steady_clock::time_point started) const {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count() /
            1000.0;
        std::printf("%s (%zu, %.1f s):\n%s", what, count, seconds, table.str().c_str());
    }

    // Writers whose seeds find nothing of theirs in the world, each on rows
    // of its own (a subclient that is not its backup set's default, alpha's
    // file-replication agent, a manual client group; addToWorld adds them)
    // and with the first write of a table of its late steps failing too.
    struct OwnRowsWriter {
        HandlerInput input;
        const char* lateTable;
        // What a failed write may end in besides a failure that keeps
        // nothing, where its form's entry of kAllowed does not say it.
        std::optional<Outcome> allowed = std::nullopt;
    };
    static std::vector<OwnRowsWriter> ownRowsWriters() {
        const std::string newSet = std::string(4, '\0') + "newset" + std::string(1, '\0');
        return {
            {legacyInput("onControlSubClient", RequestItems()
                                                   .u32(itemId(Item::ClientEntry), 5)
                                                   .u32(itemId(Item::AgentEntry), 33)
                                                   .u32(itemId(Item::InstanceEntry), 11)
                                                   .u32(itemId(Item::BackupSetEntry), 21)
                                                   .u32(itemId(Item::SubclientEntry), 30)
                                                   .u32(itemId(Item::Operation), 2)),
             "archFlaAgeingRequest"},
            {legacyInput("onMsgSetReplicationSets",
                         RequestItems()
                             .add(itemId(Item::BackupSetRename), newSet.data(), static_cast<uint32_t>(newSet.size()))
                             .u32(itemId(Item::SourceClient), 5)
                             .u32(itemId(Item::SubclientAppType), 84)
                             .u32(itemId(Item::Operation), 1)
                             .u32(itemId(Item::HashBlockSize), 77)
                             .add(itemId(Item::End), "", 0)),
             "APP_BackupSetProp"},
            {{"manageClientGroup", 0,
              "<App_PerformClientGroupReq operationType=\"2\"><clientGroupInfo><clientGroup clientGroupId=\"40\" "
              "clientGroupName=\"Builders\" newName=\"Build hosts\" /><associatedClients clientId=\"3\" "
              "/></clientGroupInfo></App_PerformClientGroupReq>"},
             "APP_ComponentProp"},
            // A file-system replication set up from alpha to files: a setting that stops the set-up rolls it
            // back whole, but the subclient is committed before its pair is stored (also after a failed closing
            // update, which the set-up goes on after); a pair that cannot be stored is answered in the reply's
            // status (2, its code staying 0) and the subclient is deleted again, as asked, and what that storage
            // and deletion wrote before the failed write stays.
            {{"onMsgVirtualServer", 0,
              "<EVGui_SetBlockLevelReplicationRequest recoveryOptions=\"&lt;BlockReplication_BLRRecoveryOptions "
              "recoveryType=&quot;1&quot; /&gt;\" sourceEndpointType=\"2\" "
              "destinationEndpointType=\"3\"><source><client "
              "clientId=\"5\" /></source><destination><client clientId=\"3\" /></destination><volumePairs "
              "sourcePath=\"/data/\" destinationPath=\"/replica/data\" "
              "sourceGuid=\"00000000-0000-0000-0000-000000000001\" /></EVGui_SetBlockLevelReplicationRequest>"},
             "APP_SubClientProp",
             Outcome::SuccessWithRows},
        };
    }

    // Entries the host calls directly, on rows of their own.
    struct DirectWriter {
        const char* form;
        DirectRun run;
        const char* lateTable;
        Outcome allowed;
    };
    static std::vector<DirectWriter> directWriters() {
        return {
            // The clean-up of the company 7001, marked for deletion. No transaction spans it: each stage stays
            // done when a later one fails, and the call is not done (allDone cleared), as asked.
            {"CleanupUMDSProviders",
             [] {
                 bool allDone = true;
                 const int result = CleanupUMDSProviders(&allDone);
                 SeedAnswer answer;
                 answer.result = result == 0 && allDone ? 0 : 1;
                 answer.xml = "result " + std::to_string(result) + ", allDone " + (allDone ? "1" : "0");
                 return answer;
             },
             "UMDSProviders", Outcome::KeepsRows},
        };
    }

    std::ostringstream table;
    // What the last writer checked answered when run whole.
    SeedAnswer wholeAnswer;
    // The forms of kAllowed seen to end as that table allows.
    std::set<std::string> seen;
};

TEST_F(HalfWayWrites, EveryWriterAnswersAFailureAndKeepsNothingWhenAWriteFailsHalfWay) {
    const auto started = std::chrono::steady_clock::now();
    std::set<std::string> forms;
    for (const WriterSeed& writer : writerSeeds())
        if (forms.insert(handlerForm(writer.input)).second) check(writer.input);
    // Those the test below runs.
    std::set<std::string> onOwnRows;
    for (const OwnRowsWriter& writer : ownRowsWriters()) onOwnRows.insert(handlerForm(writer.input));
    for (const auto& [form, outcome] : kAllowed)
        EXPECT_TRUE(seen.count(form) || onOwnRows.count(form)) << form << " is no writer";
    print("writers failed half-way", forms.size(), started);
}

// The writers of ownRowsWriters and directWriters on the rows they need.
TEST_F(HalfWayWrites, WritersOnRowsOfTheirOwnAnswerAFailureAndKeepNothing) {
    const auto started = std::chrono::steady_clock::now();
    addToWorld(
        {"INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
         "(30, 5, 33, 11, 21, 'second')",
         "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 84)",
         "INSERT INTO APP_ClientGroup (id, name) VALUES (40, 'Builders')",
         // The company 7001 marked for deletion, with its user, a setting and a credential.
         "INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES "
         "(7001, 'acme', 'Acme', 5, 0, 2)",
         "INSERT INTO UMUsers (id, login, companyId, enabled) VALUES (7011, 'ann', 7001, 1)",
         "INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal) VALUES (7001, 'Theme', 'dark')",
         "INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (7001, 143, 7021)"});
    const std::vector<OwnRowsWriter> writers = ownRowsWriters();
    for (const OwnRowsWriter& writer : writers) {
        EXPECT_GT(check(writer.input, writer.lateTable, writer.allowed), 0)
            << handlerForm(writer.input) << " wrote nothing";
        EXPECT_FALSE(wholeAnswer.failed()) << handlerForm(writer.input) << " run whole: " << wholeAnswer.describe();
    }
    const std::vector<DirectWriter> direct = directWriters();
    for (const DirectWriter& writer : direct) {
        EXPECT_GT(check(writer.form, writer.run, writer.lateTable, writer.allowed), 0)
            << writer.form << " wrote nothing";
        EXPECT_FALSE(wholeAnswer.failed()) << writer.form << " run whole: " << wholeAnswer.describe();
    }
    print("writers on rows of their own failed half-way", writers.size() + direct.size(), started);
}

}  // namespace half_way_writes_test
