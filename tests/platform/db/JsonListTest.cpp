// Lists bound as one JSON parameter, read back by json_each in the database.

#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace json_list_test {

class JsonList : public ServerDbTest {
protected:
    static std::vector<std::string> readBack(const std::string& list) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr, "SELECT value FROM json_each(?1) ORDER BY key", {list}, &rows, &error), 0)
            << error << " " << list;
        std::vector<std::string> texts;
        for (const DbRow& row : rows) texts.push_back(row[0].asText());
        return texts;
    }
};

TEST_F(JsonList, EveryTextComesBackAsItWent) {
    std::vector<std::string> texts = {
        "",           "plain", "a \"quoted\" name",    "back\\slash", "caf\xC3\xA9", "tab\there",
        "line\nfeed", "\r\n",  std::string("\x7F del")};
    std::string controls;
    for (char c = 1; c < 0x20; ++c) controls += c;
    texts.push_back(controls);
    EXPECT_EQ(readBack(dbTextList(texts)), texts);
    EXPECT_EQ(readBack(dbTextList(std::vector<std::string>{})), std::vector<std::string>{});
}

TEST_F(JsonList, IdsComeBackInOrder) {
    EXPECT_EQ(readBack(dbIdList(std::vector<long long>{7, -2, 9000000000LL})),
              (std::vector<std::string>{"7", "-2", "9000000000"}));
}

}  // namespace json_list_test
