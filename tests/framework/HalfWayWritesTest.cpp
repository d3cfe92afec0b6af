// Every writer of the host table (SeedWorld.h), run whole to count its row
// writes and then with a write failing half-way (the middle one, and the last
// where it differs) on a fresh copy of the world, answers a failure and
// leaves nothing, unless the table below names what it does instead and why.
// A failed run that left the rows as they were writes no audit record, alert
// or event that its whole run writes: those name a change that was not stored.

#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace half_way_writes_test {

// What a run with a failed write did.
enum class Outcome {
    Clean,            // a failure answered, nothing kept
    KeepsRows,        // a failure answered, some rows kept
    Success,          // success answered, nothing kept
    SuccessWithRows,  // success answered, some rows kept
};

const char* nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Clean: return "a failure, nothing kept";
    case Outcome::KeepsRows: return "a failure with rows kept";
    case Outcome::Success: return "success over a lost write";
    case Outcome::SuccessWithRows: return "success with half the rows";
    }
    return "";
}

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
};

// The writers whose audit record and alert name the operation asked, done or
// not (the lists it changed only when done).
const std::set<std::string> kRecordsTheAttempt = {"HandleHJPMsg"};

// The audit, alert and event tables, whose rows name a change.
bool namesAChange(const std::string& table) {
    return table == "EvGuiAudits" || table == "EvGuiAuditParams" || table == "EvAlerts" || table == "EvAlertComments" ||
           table == "EvEvents";
}

// A record row without what differs between runs: its row number, its key and its time.
std::string recordContent(const std::string& row) {
    static const std::regex volatileColumns(R"((^| )(id|recordKey|auditKey|alertKey|created)=[^ ]*)");
    return std::regex_replace(row, volatileColumns, "");
}

// The audit and alert rows of `changes`, by their content.
std::multiset<std::string> records(const RowChanges& changes) {
    std::multiset<std::string> found;
    for (const std::string& table : changes.tables())
        if (namesAChange(table))
            for (const std::string& row : changes.addedTo(table)) found.insert(table + " " + recordContent(row));
    return found;
}

// What a failed write of `form` may end in besides a failure that keeps nothing.
Outcome allowedOutcome(const std::string& form) {
    const auto found = kAllowed.find(form);
    return found == kAllowed.end() ? Outcome::Clean : found->second;
}

class HalfWayWrites : public SeedWorldTest {};

TEST_F(HalfWayWrites, EveryWriterAnswersAFailureAndKeepsNothingWhenAWriteFailsHalfWay) {
    const auto started = std::chrono::steady_clock::now();
    std::set<std::string> forms, seen;
    std::ostringstream table;
    for (const WriterSeed& writer : writerSeeds()) {
        const HandlerInput& input = writer.input;
        const std::string form = handlerForm(input);
        if (!forms.insert(form).second) continue;
        const SeedRun whole = runOnCopy(input, input.payload, SeedFault::Counted);
        // Its writes went through a thread of its own: none is counted here.
        if (whole.writes == 0) continue;
        const std::multiset<std::string> wholeRecords = records(whole.changes);
        std::vector<FaultAt> places = {FaultAt::Middle};
        if ((whole.writes + 1) / 2 != whole.writes) places.push_back(FaultAt::Last);
        for (const FaultAt place : places) {
            const WriteFault fault = WriteFault::at(place, whole.writes);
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
            if (!kept.empty() || kRecordsTheAttempt.count(form)) continue;
            for (const std::string& record : records(failed.changes))
                EXPECT_EQ(wholeRecords.count(record), 0u)
                    << form << " with " << fault.name << " records a change it did not store: " << record;
        }
    }
    for (const auto& [form, outcome] : kAllowed) EXPECT_TRUE(seen.count(form)) << form << " is no writer";
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count() /
        1000.0;
    std::printf("writers failed half-way (%zu, %.1f s):\n%s", forms.size(), seconds, table.str().c_str());
}

}  // namespace half_way_writes_test
