// The property cache finds an entry by its name as the server compares
// names (ASCII letters without regard to case), or exactly once it is made
// case-sensitive, and keeps its entries in the order they came.

#include "platform/entity/ApplProperties.h"
#include "platform/entity/EntityStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace property_cache_test {

std::vector<std::string> entries(ApplProperties& cache) {
    PropertiesList list;
    cache.getProperties(list);
    std::vector<std::string> out;
    for (const ApplProperty* property : list) out.push_back(property->getName() + "=" + property->getStringValue());
    return out;
}

const ApplProperty* found(const ApplProperties& cache, const char* name) { return cache.findInPropCache(name); }

void findsInAnyCase(ApplProperties& cache) {
    const struct {
        const char* name;
        const char* value;  // null: none
    } cases[] = {
        {"Deleted Time", "1"},          {"deleted time", "1"},         {"DELETED TIME", "1"}, {"dELETED tIME", "1"},
        {"schedule_name[2]", "weekly"}, {"Deleted Time ", nullptr},    {"Deleted", nullptr},  {"", nullptr},
        {"Deleted\tTime", nullptr},     {"schedule_name{2}", nullptr},  // only A to Z fold: '[' is not '{'
    };
    for (const auto& c : cases) {
        const ApplProperty* entry = found(cache, c.name);
        ASSERT_EQ(entry != nullptr, c.value != nullptr) << c.name;
        if (entry) {
            EXPECT_EQ(entry->getStringValue(), c.value) << c.name;
        }
    }

    cache.setPropsCaseSensitive();
    EXPECT_NE(found(cache, "Deleted Time"), nullptr);
    EXPECT_EQ(found(cache, "deleted time"), nullptr);
}

// A few entries are scanned, more are found by their index: both alike.
TEST(PropertyCache, FindsANameInAnyCaseOfItsLetters) {
    for (int others : {0, 20}) {
        SCOPED_TRACE(others);
        ApplProperties cache;
        cache.updatePropCache(ApplProperty("Deleted Time", 7, "1", 0));
        cache.updatePropCache(ApplProperty("Schedule_Name[2]", 1, "weekly", 0));
        for (int i = 0; i < others; ++i) cache.updatePropCache(ApplProperty("Other " + std::to_string(i), 1, "", 0));
        findsInAnyCase(cache);
    }
}

TEST(PropertyCache, AnUpdateReplacesTheEntryInItsPlace) {
    ApplProperties cache;
    for (const char* name : {"a", "b", "c"}) cache.updatePropCache(ApplProperty(name, 1, "1", 0));
    cache.updatePropCache(ApplProperty("B", 7, "2", 0));
    EXPECT_EQ(entries(cache), (std::vector<std::string>{"a=1", "B=2", "c=1"}));
    EXPECT_EQ(found(cache, "b")->getName(), "B");
    EXPECT_EQ(found(cache, "b")->getType(), 7);

    EXPECT_EQ(cache.delFromPropCache("A"), kEntityOk);
    EXPECT_EQ(cache.delFromPropCache("a"), kEntityNotFound);
    EXPECT_EQ(found(cache, "a"), nullptr);
    cache.updatePropCache(ApplProperty("a", 1, "3", 0));
    EXPECT_EQ(entries(cache), (std::vector<std::string>{"B=2", "c=1", "a=3"}));
}

// An entry added beside one of the same name is found once the first goes.
TEST(PropertyCache, AnAddedEntryOfACachedNameComesNext) {
    ApplProperties cache;
    cache.addToPropCache("Name", 1, "first", 0);
    cache.addToPropCache("x", 1, "x", 0);
    cache.addToPropCache("NAME", 1, "second", 0);
    EXPECT_EQ(entries(cache), (std::vector<std::string>{"Name=first", "x=x", "NAME=second"}));
    EXPECT_EQ(found(cache, "name")->getStringValue(), "first");
    ASSERT_EQ(cache.delFromPropCache("name"), kEntityOk);
    EXPECT_EQ(found(cache, "name")->getStringValue(), "second");
    ASSERT_EQ(cache.delFromPropCache("name"), kEntityOk);
    EXPECT_EQ(found(cache, "name"), nullptr);
    EXPECT_EQ(entries(cache), (std::vector<std::string>{"x=x"}));

    // Case-sensitive, the two are two names.
    ApplProperties exact;
    exact.addToPropCache("Name", 1, "first", 0);
    exact.addToPropCache("NAME", 1, "second", 0);
    exact.setPropsCaseSensitive();
    EXPECT_EQ(found(exact, "NAME")->getStringValue(), "second");
    EXPECT_EQ(found(exact, "name"), nullptr);
}

// A cache indexes its entries once it holds more than a few and scans them
// again when it holds few: across both, every entry is found by its name,
// the first of two of one name before the second, and nothing else.
TEST(PropertyCache, EntriesAreFoundAsTheCacheGrowsPastItsIndexAndShrinksBack) {
    ApplProperties cache;
    std::vector<std::string> held;
    const auto check = [&](const std::string& when) {
        for (const std::string& name : held) {
            const ApplProperty* entry = found(cache, name.c_str());
            ASSERT_NE(entry, nullptr) << when << ": " << name;
            EXPECT_EQ(entry->getStringValue(), name == "twin" ? "first" : "v" + name) << when;
        }
        for (const char* absent : {"p99", "P1x", "twins", "", "p"}) EXPECT_EQ(found(cache, absent), nullptr) << when;
    };
    cache.addToPropCache("twin", 1, "first", 0);
    held.push_back("twin");
    for (int i = 0; i < 12; ++i) {
        const std::string name = "p" + std::to_string(i);
        cache.updatePropCache(ApplProperty(name, 1, "v" + name, 0));
        held.push_back(name);
        if (i == 4) cache.addToPropCache("TWIN", 1, "second", 0);
        check("after adding " + name);
    }
    while (held.size() > 2) {
        ASSERT_EQ(cache.delFromPropCache(held.back()), kEntityOk);
        EXPECT_EQ(found(cache, held.back().c_str()), nullptr);
        held.pop_back();
        check(std::to_string(held.size()) + " names left");
    }
    ASSERT_EQ(cache.delFromPropCache("Twin"), kEntityOk);
    EXPECT_EQ(found(cache, "twin")->getStringValue(), "second");
    EXPECT_EQ(entries(cache), (std::vector<std::string>{"p0=vp0", "TWIN=second"}));
}

// A copy finds its own entries, and goes on finding them when the original goes.
TEST(PropertyCache, CopiesFindTheirOwnEntries) {
    ApplProperties copy, assigned;
    {
        ApplProperties original;
        for (int i = 0; i < 100; ++i) original.updatePropCache(ApplProperty("p" + std::to_string(i), 1, "v", 0));
        original.setPropsCaseSensitive();
        ApplProperties made(original);
        copy = made;
        assigned = original;
        original.updatePropCache(ApplProperty("p7", 1, "changed", 0));
    }
    for (ApplProperties* cache : {&copy, &assigned}) {
        EXPECT_TRUE(cache->isPropsCaseSensitive());
        ASSERT_NE(found(*cache, "p7"), nullptr);
        EXPECT_EQ(found(*cache, "p7")->getStringValue(), "v");
        EXPECT_EQ(found(*cache, "P7"), nullptr);
        EXPECT_EQ(entries(*cache).size(), 100u);
    }
}

}  // namespace property_cache_test
