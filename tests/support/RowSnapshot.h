#pragma once
// The rows of every table of the server database at one moment, so that a
// test can say exactly which rows a request changed:
//
//   RowSnapshot before = RowSnapshot::take();
//   ... the request ...
//   RowChanges changes = before.changesTo(RowSnapshot::take());
//   EXPECT_EQ(changes.removedFrom("APP_Application"), (std::vector<std::string>{"id=7 clientId=5 ..."}));
//   EXPECT_EQ(changes.tables(), (std::vector<std::string>{"APP_Application", "APP_JOVName"}));
//
// A row reads as "column=value" pairs in column order, separated by blanks;
// NULL reads as "NULL". Rows are compared as whole texts, so an update shows
// as the old row removed and the new one added. The changes also hold the
// error lines logged from the first snapshot to the second.

#include "platform/log/EvDebug.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct TableChange {
    std::vector<std::string> removed;  // rows only before, in text order
    std::vector<std::string> added;    // rows only after, in text order
};

class RowChanges {
public:
    explicit RowChanges(std::map<std::string, TableChange> changes, std::vector<EvLogLine> errorLines = {})
        : m_changes(std::move(changes)), m_errorLines(std::move(errorLines)) {}

    bool empty() const { return m_changes.empty(); }
    // The tables whose rows differ, in name order.
    std::vector<std::string> tables() const;
    std::vector<std::string> removedFrom(const std::string& table) const;
    std::vector<std::string> addedTo(const std::string& table) const;
    // Every change, one line per row ("- TABLE row" / "+ TABLE row"), for failure messages.
    std::string describe() const;
    // The error lines logged between the two snapshots, in the order logged.
    const std::vector<EvLogLine>& errorLines() const { return m_errorLines; }

private:
    std::map<std::string, TableChange> m_changes;
    std::vector<EvLogLine> m_errorLines;
};

class RowSnapshot {
public:
    // Every table of the thread's server database (SQLite's own tables aside).
    static RowSnapshot take();

    RowChanges changesTo(const RowSnapshot& after) const;
    // The changes give the error lines logged from now on: for a snapshot
    // that several runs compare with.
    void restartLog() { m_errors = std::make_shared<EvLogCapture>(EvLogCapture::kErrors); }
    size_t rowCount(const std::string& table) const;

private:
    std::map<std::string, std::multiset<std::string>> m_rows;
    std::shared_ptr<const EvLogCapture> m_errors = std::make_shared<EvLogCapture>(EvLogCapture::kErrors);
};

// The rows that running `change` changes.
template <class Change>
RowChanges changesBy(Change&& change) {
    const RowSnapshot before = RowSnapshot::take();
    change();
    return before.changesTo(RowSnapshot::take());
}
