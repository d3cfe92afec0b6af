#include "platform/entity/rows/RowQueries.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace row_queries_test {

using namespace RowQueries;

// Clients 5 and 3 with their names and statuses; the reads order by id, so
// the first row is client 3's.
class RowQueriesTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name, status) VALUES (5, 'five', 50), (3, 'three', 30)");
    }
};

// A read that finds no row leaves what the caller holds; a failing statement
// answers its code and text and leaves it too.
TEST_F(RowQueriesTest, AnOptionalRowReadTakesTheFirstRowOrLeavesTheValue) {
    const struct {
        const char* what;
        const char* where;
        bool fails;
        std::optional<std::string> name;  // after the read, from "kept"
        std::optional<long long> status;
    } cases[] = {
        {"one row", "id = 5", false, "five", 50},
        {"the first of two", "id IN (5, 3)", false, "three", 30},
        {"no row", "id = 9", false, "kept", -1},
        {"a failing statement", "nosuchcolumn = 1", true, "kept", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string where = std::string(" FROM APP_Client WHERE ") + c.where + " ORDER BY id";
        std::optional<std::string> name = "kept";
        std::optional<long long> status = -1;
        std::optional<unsigned long> id = 77;
        std::optional<DbRow> row;
        std::string error;
        const long nameStatus = firstValue(nullptr, "SELECT name" + where, {}, name, &error);
        EXPECT_EQ(nameStatus != 0, c.fails);
        EXPECT_EQ(!error.empty(), c.fails);
        EXPECT_EQ(firstValue(nullptr, "SELECT status" + where, {}, status, nullptr) != 0, c.fails);
        EXPECT_EQ(firstValue(nullptr, "SELECT id" + where, {}, id, nullptr) != 0, c.fails);
        EXPECT_EQ(firstRow(nullptr, "SELECT id, name" + where, {}, row, nullptr) != 0, c.fails);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(row.has_value(), c.status != -1);
        EXPECT_EQ(*id, row ? static_cast<unsigned long>((*row)[0].asInt64()) : 77u);
        if (row) {
            EXPECT_EQ((*row)[1].asText(), *c.name);
        }
    }
}

}  // namespace row_queries_test
