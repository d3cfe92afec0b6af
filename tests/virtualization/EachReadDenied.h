#pragma once
// A request run with each of its reads denied in turn, its whole outcome
// kept for each run:
//
//   const std::vector<std::string> found = eachReadDenied([&] { return xmlAnswerText(0, run()); });
//   expectOutcomes(found, {kWhole, kFailed}, {1, 1, 0});  // reads 1 and 2 fail it
//
// `request` sends the request and gives its answer's text (xmlAnswerText,
// legacyAnswerText); `reset` puts back what a run changed before the next
// (a KeptTables the rows of the tables it writes).

#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace each_read_denied {

// The rows of `tables` as they are when it is made, in temporary tables of
// the thread's connection (no snapshot sees them); restore() puts them back.
class KeptTables {
public:
    explicit KeptTables(std::vector<std::string> tables)
        : m_tables(std::move(tables)), m_prefix("temp.kept" + std::to_string(++kept()) + "_") {
        for (const std::string& table : m_tables)
            sql("CREATE TABLE " + m_prefix + table + " AS SELECT * FROM main." + table);
        // The next ids of the tables that count them, so that a run after
        // restore() adds its rows under the same ids.
        sql("CREATE TABLE " + m_prefix + "sequence AS SELECT * FROM main.sqlite_sequence");
    }
    ~KeptTables() {
        for (const std::string& table : m_tables) sql("DROP TABLE " + m_prefix + table);
        sql("DROP TABLE " + m_prefix + "sequence");
    }
    KeptTables(const KeptTables&) = delete;
    KeptTables& operator=(const KeptTables&) = delete;

    void restore() const {
        for (const std::string& table : m_tables) {
            sql("DELETE FROM main." + table);
            sql("INSERT INTO main." + table + " SELECT * FROM " + m_prefix + table);
        }
        sql("DELETE FROM main.sqlite_sequence");
        sql("INSERT INTO main.sqlite_sequence SELECT * FROM " + m_prefix + "sequence");
    }

private:
    static int& kept() {
        static int count = 0;
        return count;
    }
    std::vector<std::string> m_tables;
    std::string m_prefix;
};

// The outcome of `request` with its nth read denied (none with 0); `reads`
// takes the reads it ran.
inline std::string outcomeDenied(int nth, const std::function<std::string()>& request, int* reads = nullptr) {
    const RowSnapshot before = RowSnapshot::take();
    std::string answer;
    {
        const DeniedRead denied(nth);
        answer = request();
        if (reads) *reads = denied.reads();
    }
    return outcomeText(answer, before.changesTo(RowSnapshot::take()));
}

// The outcome of each run of `request` with its nth read denied, from the
// first to the last of the reads of a run with none denied.
inline std::vector<std::string> eachReadDenied(
    const std::function<std::string()>& request, const std::function<void()>& reset = [] {}) {
    int reads = 0;
    reset();
    outcomeDenied(0, request, &reads);
    std::vector<std::string> found;
    for (int n = 1; n <= reads; ++n) {
        reset();
        found.push_back(outcomeDenied(n, request));
    }
    return found;
}

// Each outcome against its expected one: `each` names, for each read denied
// in turn, its outcome among `outcomes` (each text once). A difference names
// the read denied with the outcome found.
inline void expectOutcomes(const std::vector<std::string>& found, const std::vector<const char*>& outcomes,
                           const std::vector<int>& each) {
    EXPECT_EQ(found.size(), each.size()) << "reads";
    for (size_t n = 0; n < found.size(); ++n) {
        const int expected = n < each.size() ? each[n] : -1;
        if (expected >= 0 && expected < static_cast<int>(outcomes.size()) && found[n] == outcomes[expected]) continue;
        ADD_FAILURE() << "read " << n + 1 << " denied, outcome:\n<<<\n" << found[n] << ">>>";
    }
}

}  // namespace each_read_denied
