// Every writer of the host table (SeedWorld.h), run whole to count its row
// writes and then with a write failing half-way (the middle one, and the last
// where it differs) on a fresh copy of the world, answers a failure and
// leaves nothing, unless the table below names what it does instead and why.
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

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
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
    int check(const HandlerInput& input, const char* lateTable = nullptr) {
        const std::string form = handlerForm(input);
        const SeedRun whole = runOnCopy(input, input.payload, SeedFault::Counted);
        if (whole.writes == 0) return 0;
        const std::multiset<std::string> wholeRecords = recordsOf(whole.changes);
        std::vector<WriteFault> faults = {WriteFault::at(FaultAt::Middle, whole.writes)};
        if ((whole.writes + 1) / 2 != whole.writes) faults.push_back(WriteFault::at(FaultAt::Last, whole.writes));
        if (lateTable) faults.push_back(WriteFault::at(FaultAt::First, lateTable, 1));
        for (const WriteFault& fault : faults) {
            const SeedRun failed = runOnCopy(input, input.payload, fault);
            const RowChanges kept = withoutRecords(failed.changes);
            const Outcome outcome = failed.answer.failed()
                                        ? (kept.empty() ? Outcome::Clean : Outcome::KeepsRows)
                                        : (kept.empty() ? Outcome::Success : Outcome::SuccessWithRows);
            table << "  " << form << ", " << fault.name << " of " << whole.writes << ": " << nameOf(outcome) << "\n";
            const Outcome expected = allowedOutcome(form);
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
        };
    }

    std::ostringstream table;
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

// The writers of ownRowsWriters on the rows they need.
TEST_F(HalfWayWrites, WritersOnRowsOfTheirOwnAnswerAFailureAndKeepNothing) {
    const auto started = std::chrono::steady_clock::now();
    addToWorld(
        {"INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
         "(30, 5, 33, 11, 21, 'second')",
         "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 84)",
         "INSERT INTO APP_ClientGroup (id, name) VALUES (40, 'Builders')"});
    const std::vector<OwnRowsWriter> writers = ownRowsWriters();
    for (const OwnRowsWriter& writer : writers)
        EXPECT_GT(check(writer.input, writer.lateTable), 0) << handlerForm(writer.input) << " wrote nothing";
    print("writers on rows of their own failed half-way", writers.size(), started);
}

}  // namespace half_way_writes_test
