#include "platform/entity/install/SPVersion.h"

#include <gtest/gtest.h>

namespace sp_version_test {

TEST(SPVersion, NumbersCompareAsNumbers) {
    const struct {
        const char* higher;
        const char* lower;
    } cases[] = {{"SP10", "SP9"}, {"SP9", "SP0"}, {"SP12.3", "SP12"}, {"SP12_10", "SP12.9"}, {"sp3", "SP2"}};
    for (const auto& c : cases) {
        _SPVersion higher(c.higher, "", 0, 0, 0), lower(c.lower, "", 0, 0, 0);
        EXPECT_TRUE(higher > lower) << c.higher << " " << c.lower;
        EXPECT_FALSE(lower > higher) << c.higher << " " << c.lower;
        EXPECT_FALSE(higher > higher) << c.higher;
    }
}

TEST(SPVersion, AnEmptyVersionIsBelowEveryOther) {
    const _SPVersion empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.ToStr(false), "");
    for (const char* name : {"SP0", "SP1", "SP10"}) {
        EXPECT_TRUE(_SPVersion(name, "", 0, 0, 0) > empty) << name;
        EXPECT_FALSE(empty > _SPVersion(name, "", 0, 0, 0)) << name;
    }
    for (const char* name : {"", "SP", "SPare", "Updates", "S10"})
        EXPECT_TRUE(_SPVersion(name, "", 0, 0, 0).empty()) << name;
    EXPECT_FALSE(empty > _SPVersion());
}

TEST(SPVersion, Texts) {
    const struct {
        const char* name;
        const char* update;
        int servicePack;
        const char* text;
        const char* withUpdate;
    } cases[] = {{"SP10", "", 0, "10", "10"}, {"SP12.3", "", 0, "12.3", "12.3"},
                 {"SP0", "", 0, "0", "0"},    {"SP7", "CU4", 0, "7", "7.CU4"},
                 {"", "", 5, "5", "5"},       {"SP99x", "", 0, "99", "99"}};
    for (const auto& c : cases) {
        const _SPVersion version(c.name, c.update, c.servicePack, 0, 0);
        EXPECT_EQ(version.ToStr(false), c.text) << c.name;
        EXPECT_EQ(version.ToStr(true), c.withUpdate) << c.name;
    }
}

}  // namespace sp_version_test
