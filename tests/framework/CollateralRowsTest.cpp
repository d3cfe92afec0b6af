// Every writer of the host table (SeedWorld.h), each of its seeds run as it
// is on a fresh copy of the world, leaves the rows of what its request does
// not name as they were: no row that holds the id of one of the world's
// second entities changes, unless the table below names the writer, the
// table and a value those rows hold, and why.

#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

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

TEST_F(CollateralRows, EveryWriterLeavesTheRowsOfWhatItsRequestDoesNotNameAsTheyWere) {
    std::set<std::string> forms, reported;
    std::set<const AllowedRows*> used;
    for (const WriterSeed& writer : writerSeeds()) {
        const std::string form = handlerForm(writer.input);
        forms.insert(form);
        for (const std::string& table : writer.run.changes.tables()) {
            const std::string rows = unnamedRows(form, writer.run.changes, table, used);
            if (!rows.empty() && reported.insert(form + " " + table).second)
                ADD_FAILURE() << form << " changed rows of " << table << " that its request does not name:\n"
                              << rows << writer.run.answer.describe();
        }
    }
    for (const AllowedRows& allowed : kAllowed)
        EXPECT_TRUE(used.count(&allowed))
            << allowed.form << " changes no row of " << allowed.table << " with " << allowed.holding;
    std::printf("writers checked for collateral rows: %zu\n", forms.size());
}

}  // namespace collateral_rows_test
