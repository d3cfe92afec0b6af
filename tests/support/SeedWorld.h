#pragma once
// The requests the handler tests send (the seeds of fuzz/corpus/handlers),
// each run on a fresh copy of the world of the fuzz target they were chosen
// for (fuzz/FuzzDatabase.h), with the key of sealed passwords and the local
// settings in the test's folder, for the table tests over every writer of the
// host table:
//
//   class NoWriterKeepsHalf : public SeedWorldTest {};
//   TEST_F(NoWriterKeepsHalf, ...) {
//       for (const WriterSeed& writer : writerSeeds()) {
//           const HandlerInput& input = writer.input;
//           const SeedRun whole = runOnCopy(input, input.payload, SeedFault::Counted);
//           const SeedRun failed = runOnCopy(input, input.payload, WriteFault::at(FaultAt::Middle, whole.writes));
//           ...
//
// A writer is a handler whose seed, sent by the administrator as it is,
// changes rows of the world other than the Ev* records (the log, events,
// alerts, audit). Beside the entities the seeds name, the world holds a
// second of each (secondEntities), which no seed names.

#include "fuzz/HandlerInput.h"
#include "tests/support/Envelope.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The seeds, in file-name order.
std::vector<HandlerInput> handlerSeeds();
// A seed's handler form: its name, with " (legacy)" for a legacy one.
std::string handlerForm(const HandlerInput& input);
// One seed per handler form, in form order: the longest of those the
// administrator sends if there are any (the one that reaches furthest),
// else the longest.
std::vector<HandlerInput> oneSeedPerForm();
// The changes but those of the records.
RowChanges withoutRecords(const RowChanges& changes);
// The audit, alert and event rows that `changes` added, each as its table and
// its row without what differs between runs (its row number, key and time).
std::multiset<std::string> recordsOf(const RowChanges& changes);
// Whether the writer of `form` records the operation asked whether it was
// done or not, so that a failed or refused run writes records of its whole run.
bool recordsTheAttempt(const std::string& form);

// What a handler answered: an XML handler its text and status, a legacy one its reply.
struct SeedAnswer {
    bool legacy = false;
    std::string xml;
    long result = 0;
    Reply reply;

    // Whether it reports a failure: a legacy failure status (0) or status
    // item of 0 in its reply's stream, or an XML handler's result other than
    // 0 or an answer whose generic response, error info or own errorCode or
    // resultCode is not 0, or whose status is not 0 beside a failure's text.
    bool failed() const;
    // The answer, for failure messages.
    std::string describe() const;
};
// Whether the run of `input` answered success: an answer, and no failure in
// it. A handler that answers nothing (a legacy one without a frame, an XML
// one that leaves the request as it was) claims no success.
bool answeredSuccess(const HandlerInput& input, const SeedAnswer& answer);

struct SeedRun {
    SeedAnswer answer;
    // The rows it changed, the records with them.
    RowChanges changes{{}};
    // Its row writes, when counted; under a ReadFault, its reads, the table
    // of the one that failed and whether it ran a write (of a table other
    // than the records).
    int writes = 0;
    int reads = 0;
    std::string deniedTable;
    bool wrote = false;
};

// What a run under a fault did, as its test reads the answer.
enum class Outcome {
    Clean,            // no success answered, nothing kept
    KeepsRows,        // no success answered, some rows kept
    Success,          // success answered, nothing kept
    SuccessWithRows,  // success answered, some rows kept
};
const char* nameOf(Outcome outcome);

// A writer's seed, and what it did sent as it is (its writes not counted).
struct WriterSeed {
    HandlerInput input;
    SeedRun run;
};

// An entity of the world that no seed names: its id, and what it is.
struct SecondEntity {
    long long id;
    const char* key;  // its name in the world's seeding ({client})
    const char* what;
};
// The second client (with its agent, instance, backup set and subclient),
// client group, storage policy, Halvorn, user and user group, each with rows
// of the kinds the writers write for the first ones; their ids are unlike
// any other value of the world.
const std::vector<SecondEntity>& secondEntities();

// No fault: the writes are counted, none fails.
enum class SeedFault { Counted };

// A run of what is not a handler of the host table (an entry the host calls
// directly): it does the work and says what it answered.
using DirectRun = std::function<SeedAnswer()>;

class SeedWorldTest : public ServerDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `input` with `payload` on a fresh copy of the world.
    SeedRun runOnCopy(const HandlerInput& input, const std::string& payload);
    SeedRun runOnCopy(const HandlerInput& input, const std::string& payload, SeedFault counted);
    SeedRun runOnCopy(const HandlerInput& input, const std::string& payload, const WriteFault& fault);
    SeedRun runOnCopy(const HandlerInput& input, const std::string& payload, const ReadFault& fault);
    // The same for a direct run.
    SeedRun runOnCopy(const DirectRun& run, SeedFault counted);
    SeedRun runOnCopy(const DirectRun& run, const WriteFault& fault);

    // The administrator's seeds that change rows of the world, in file-name
    // order: found once per test program.
    const std::vector<WriterSeed>& writerSeeds();
    // Adds rows to this test's world, for writers whose seeds find nothing
    // of theirs in it; the copies made after it hold them.
    void addToWorld(const std::vector<std::string>& statements);
    // A legacy request of `items`, as a seed holds it.
    static HandlerInput legacyInput(const std::string& name, const RequestItems& items);

private:
    // The server's local settings file, which each copy starts without.
    std::string settingsFile() const;
    static void open(const std::string& path);
    void removeCopy();
    // A fresh copy of the world, opened.
    void openCopy();
    SeedRun changesSinceWorld(SeedAnswer answer) const;

    std::string m_world, m_copy;
    int m_runs = 0;
    std::optional<RowSnapshot> m_before;
};
