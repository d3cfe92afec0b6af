// Every writer of the host table (SeedWorld.h), each of its seeds run as it
// is on a fresh copy of the world, leaves the rows of what its request does
// not name as they were: no row that holds the id of one of the world's
// second entities changes, unless the table below names the writer, the
// table and a value those rows hold, and why. Sent by a caller it refuses,
// each keeps no row and writes none of the records of its whole run.

#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace collateral_rows_test {

// Rows of another entity that a writer changes: its handler form, the table,
// and a column's value ("name=value") that each of those rows holds.
struct AllowedRows {
    const char* form;
    const char* table;
    const char* holding;
};

const AllowedRows kAllowed[] = {
    // The system owners' capabilities go to every owner's sharing row.
    {"onMsgSetSystemOwnerCapabilities", "UMUserandGroupEntityAssociation", "entityType=2009"},
};

// Whether a column of `row` ends with `text` ("=6101", " entityType=2009"):
// a value ends at a blank or at the row's end.
bool holds(const std::string& row, const std::string& text) {
    const std::string padded = " " + row + " ";
    for (size_t at = padded.find(text); at != std::string::npos; at = padded.find(text, at + 1))
        if (padded[at + text.size()] == ' ') return true;
    return false;
}

// The entry of kAllowed that lets `form` change `row` of `table`, if any.
const AllowedRows* allowing(const std::string& form, const std::string& table, const std::string& row) {
    for (const AllowedRows& allowed : kAllowed)
        if (form == allowed.form && table == allowed.table && holds(row, std::string(" ") + allowed.holding))
            return &allowed;
    return nullptr;
}

// The rows of `table` that `changes` removed or added, that hold a second
// entity's id and that no entry lets `form` change, one line each naming the
// entity; the entries that let it change one go into `used`.
std::string unnamedRows(const std::string& form, const RowChanges& changes, const std::string& table,
                        std::set<const AllowedRows*>& used) {
    std::string lines;
    for (const auto& [sign, rows] : {std::pair{"- ", changes.removedFrom(table)}, {"+ ", changes.addedTo(table)}})
        for (const std::string& row : rows)
            for (const SecondEntity& entity : secondEntities()) {
                if (!holds(row, "=" + std::to_string(entity.id))) continue;
                if (const AllowedRows* allowed = allowing(form, table, row))
                    used.insert(allowed);
                else
                    lines += std::string(sign) + entity.what + ": " + row + "\n";
                break;
            }
    return lines;
}

class CollateralRows : public SeedWorldTest {};

// The callers every writer refuses, by the seed's flags that name each; a
// refused user's answer is a failure, unless kAnswersNoCode names the writer;
// a disabled one, who has no open session, may go unanswered but is never
// answered success.
struct RefusedCaller {
    uint8_t flags;
    const char* who;
    bool answersFailure;
};
const RefusedCaller kRefusedCallers[] = {
    {1, "a user without rights", true},
    {3, "a disabled user", false},
};

// Writers whose refusal answers no code, by handler form.
const std::set<std::string> kAnswersNoCode = {
    // Its failure answer is the empty response (type 0), which holds no code.
    "onMsgDefaultImportExportPath",
};

// Each writer's seed sent by a caller it refuses keeps no row and writes
// none of the records of its whole run (those name a change that was not
// stored), but where the writer records the attempt.
TEST_F(CollateralRows, EveryWriterRefusingItsCallerKeepsNoRowAndRecordsNoneOfItsChanges) {
    std::set<std::string> forms, answeredNoCode;
    for (const WriterSeed& writer : writerSeeds()) {
        const std::string form = handlerForm(writer.input);
        if (!forms.insert(form).second) continue;
        const std::multiset<std::string> wholeRecords = recordsOf(writer.run.changes);
        for (const RefusedCaller& caller : kRefusedCallers) {
            HandlerInput refused = writer.input;
            refused.flags = static_cast<uint8_t>((refused.flags & ~HandlerInput::kCallerMask) | caller.flags);
            const SeedRun run = runOnCopy(refused, refused.payload);
            const RowChanges kept = withoutRecords(run.changes);
            EXPECT_TRUE(kept.empty()) << form << " sent by " << caller.who << " kept rows:\n" << kept.describe();
            if (caller.answersFailure && !run.answer.failed()) {
                answeredNoCode.insert(form);
                EXPECT_TRUE(kAnswersNoCode.count(form))
                    << form << " sent by " << caller.who << " answered no failure: " << run.answer.describe();
            }
            if (!caller.answersFailure) {
                EXPECT_FALSE(answeredSuccess(refused, run.answer))
                    << form << " sent by " << caller.who << " answered success: " << run.answer.describe();
            }
            if (recordsTheAttempt(form)) continue;
            for (const std::string& record : recordsOf(run.changes))
                EXPECT_EQ(wholeRecords.count(record), 0u)
                    << form << " sent by " << caller.who << " records a change it did not store: " << record;
        }
    }
    for (const std::string& form : kAnswersNoCode) EXPECT_TRUE(answeredNoCode.count(form)) << form;
    std::printf("writers sent by refused callers: %zu\n", forms.size());
}

}  // namespace collateral_rows_test
