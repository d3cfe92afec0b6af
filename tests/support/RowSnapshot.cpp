/*
 * Reads the database into sorted sets of row texts, one set per table, and tells two such
 * snapshots apart by set difference. take() fills a snapshot, changesTo() compares it with a later
 * one, and the RowChanges it returns holds copies that outlive both. Tables without rows have no
 * entry, so the lookups treat a missing table as an empty one.
 */
#include "tests/support/RowSnapshot.h"

#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// A row with id 7 and no name reads as "id=7 name=NULL".
std::string rowText(const std::vector<std::string>& columns, const DbRow& row) {
    std::string text;
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i) {
        if (i) text += ' ';
        text += columns[i] + '=' + (row[i].isNull() ? "NULL" : row[i].asText());
    }
    return text;
}

// Equal rows are counted, not merged: a row found three times in `from` and once in `less` comes
// out twice. set_difference needs both sides sorted, which a multiset is.
std::vector<std::string> difference(const std::multiset<std::string>& from, const std::multiset<std::string>& less) {
    std::vector<std::string> out;
    std::set_difference(from.begin(), from.end(), less.begin(), less.end(), std::back_inserter(out));
    return out;
}

}  // namespace

RowSnapshot RowSnapshot::take() {
    RowSnapshot snapshot;
    // Only the tables that hold a row are read: a page of theirs has a cell
    // (most of the schema's tables are empty, and reading each was most of
    // a snapshot's time).
    for (const DbRow& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                   "AND name IN (SELECT name FROM dbstat WHERE ncell > 0)")) {
        const std::string name = table[0].asText();
        std::vector<std::string> columns;
        // Column 1 of table_info is the column's name, and its order is that of SELECT *, so names
        // and values pair by index.
        for (const DbRow& column : rows("PRAGMA table_info(" + quoted(name) + ")"))
            columns.push_back(column[1].asText());
        std::multiset<std::string>& texts = snapshot.m_rows[name];
        for (const DbRow& row : rows("SELECT * FROM " + quoted(name))) texts.insert(rowText(columns, row));
    }
    return snapshot;
}

// Names come from both sides, as a table that was empty at one of the two moments is missing from
// that snapshot. All its rows then show as added or as removed.
RowChanges RowSnapshot::changesTo(const RowSnapshot& after) const {
    static const std::multiset<std::string> none;
    std::set<std::string> names;
    for (const auto& [name, rows] : m_rows) names.insert(name);
    for (const auto& [name, rows] : after.m_rows) names.insert(name);
    std::map<std::string, TableChange> changes;
    for (const std::string& name : names) {
        auto before = m_rows.find(name);
        auto now = after.m_rows.find(name);
        const auto& old = before == m_rows.end() ? none : before->second;
        const auto& current = now == after.m_rows.end() ? none : now->second;
        // A status changed from 0 to 8 gives one removed and one added text. Tables without either
        // get no entry, which is what RowChanges::empty() relies on.
        TableChange change{difference(old, current), difference(current, old)};
        if (!change.removed.empty() || !change.added.empty()) changes.emplace(name, std::move(change));
    }
    // The lines come from this snapshot's own capture, begun when it was made or at the last
    // restartLog(); that of `after` plays no part.
    return RowChanges(std::move(changes), m_errors->lines());
}

// A table that does not exist also gives 0.
size_t RowSnapshot::rowCount(const std::string& table) const {
    auto found = m_rows.find(table);
    return found == m_rows.end() ? 0 : found->second.size();
}

std::vector<std::string> RowChanges::tables() const {
    std::vector<std::string> names;
    for (const auto& [name, change] : m_changes) names.push_back(name);
    return names;
}

std::vector<std::string> RowChanges::removedFrom(const std::string& table) const {
    auto found = m_changes.find(table);
    return found == m_changes.end() ? std::vector<std::string>{} : found->second.removed;
}

std::vector<std::string> RowChanges::addedTo(const std::string& table) const {
    auto found = m_changes.find(table);
    return found == m_changes.end() ? std::vector<std::string>{} : found->second.added;
}

// Within a table the removed rows come first. The text is not empty even without changes, so a
// failure message shows that nothing changed.
std::string RowChanges::describe() const {
    std::string text;
    for (const auto& [name, change] : m_changes) {
        for (const std::string& row : change.removed) text += "- " + name + " " + row + "\n";
        for (const std::string& row : change.added) text += "+ " + name + " " + row + "\n";
    }
    return text.empty() ? "no change\n" : text;
}
