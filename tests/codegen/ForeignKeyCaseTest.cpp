#include "TestDb/Tbl/TST_KeyCase.h"

#include <gtest/gtest.h>

namespace foreign_key_case_test {

TEST(ForeignKeyCase, ColumnMatchesWithoutCaseAndKeepsItsDeclaredSpelling) {
    TST_KeyCase_t2 row;
    auto keys = row.getForeignKeyMap();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys["TST_group"], (std::map<std::string, std::string>{{"archGrpId", "id"}}));
}

}  // namespace foreign_key_case_test
