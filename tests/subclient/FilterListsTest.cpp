#include "platform/entity/BackupContent.h"
#include "subclient/FilterListOperation.h"
#include "subclient/SubclientHandlers.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace filter_lists_test {

using Entries = std::vector<std::string>;

BackupContent listOf(const Entries& entries) {
    BackupContent list;
    for (const std::string& entry : entries) list.addToContent(entry);
    return list;
}

Entries entriesOf(const BackupContent& list) {
    Entries entries;
    for (const std::string* entry : list) entries.push_back(*entry);
    return entries;
}

TEST(FilterLists, EachOperationYieldsTheListToStore) {
    struct Case {
        const char* what;
        App::ListOperationType operation;
        Entries stored, input, result;
    };
    const Case cases[] = {
        {"overwrite", App::OverWrite, {"*.tmp"}, {"*.bak", "*.old"}, {"*.bak", "*.old"}},
        {"overwrite with nothing", App::OverWrite, {"*.tmp"}, {}, {}},
        {"add keeps stored places, new ones follow",
         App::Add,
         {"*.tmp", "*.log"},
         {"*.bak", "*.tmp"},
         {"*.tmp", "*.log", "*.bak"}},
        {"add of stored entries", App::Add, {"*.tmp", "*.log"}, {"*.log", "*.TMP"}, {"*.tmp", "*.log"}},
        {"add to an empty list", App::Add, {}, {"*.bak", "*.old"}, {"*.bak", "*.old"}},
        {"delete", App::Delete, {"*.tmp", "*.log", "*.bak"}, {"*.log"}, {"*.tmp", "*.bak"}},
        {"delete of entries not stored", App::Delete, {"*.tmp"}, {"*.zip"}, {"*.tmp"}},
        {"delete of every entry", App::Delete, {"*.tmp", "*.log"}, {"*.log", "*.tmp"}, {}},
        {"clear", App::Clear, {"*.tmp"}, {"*.bak"}, {}},
    };
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackupContent stored = listOf(c.stored), result = listOf({"leftover"});
        EXPECT_TRUE(app.performOperationsOnFilters(stored, listOf(c.input), result, c.operation));
        EXPECT_EQ(entriesOf(result), c.result);
        EXPECT_EQ(entriesOf(stored), c.stored);
    }
}

TEST(FilterLists, AnUnknownOperationLeavesTheResultAlone) {
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    BackupContent stored = listOf({"*.tmp"}), result = listOf({"kept"});
    EXPECT_TRUE(
        app.performOperationsOnFilters(stored, listOf({"*.bak"}), result, static_cast<App::ListOperationType>(5)));
    EXPECT_EQ(entriesOf(result), Entries{"kept"});
}

TEST(FilterLists, TheResultMayBeTheCallersInputOrTheStoredList) {
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    BackupContent input = listOf({"*.bak", "*.tmp"}), stored = listOf({"*.tmp"});
    EXPECT_TRUE(app.performOperationsOnFilters(stored, input, input, App::Add));
    EXPECT_EQ(entriesOf(input), (Entries{"*.tmp", "*.bak"}));
    EXPECT_TRUE(app.performOperationsOnFilters(stored, listOf({"*.bak"}), stored, App::Add));
    EXPECT_EQ(entriesOf(stored), (Entries{"*.tmp", "*.bak"}));
}

}  // namespace filter_lists_test
