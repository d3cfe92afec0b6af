#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/HandlerSql.h"
#include "tests/layers/LibrarySources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace handler_sql_test {

TEST(HandlerSql, HandlerFilesLeaveDataAccessToTheLayersBelow) {
    const auto found = handlerSql(APPMGR_SOURCE_DIR, handlerFolders(APPMGR_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(HandlerSql, TheEntityLibraryKeepsItsSqlInItsRows) {
    const std::vector<std::string> rooms = entityRooms(APPMGR_SOURCE_DIR);
    EXPECT_NE(std::find(rooms.begin(), rooms.end(), "platform/entity/classes"), rooms.end()) << joined(rooms);
    const auto found = handlerSql(APPMGR_SOURCE_DIR, rooms);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(HandlerSql, APlantedStatementFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "entity");
    std::filesystem::create_directories(root / "topology");
    std::filesystem::create_directories(root / "platform/entity");
    std::ofstream(root / "entity/Lists.cpp")
        << "// dbQuery(nullptr, \"SELECT 1\", {}, &rows, &error) in a comment\n"
           "log(\"dbExecute( in a text\");\n"
           "dbQuery(nullptr, \"SELECT id FROM APP_Client\", {}, &rows, &error);\n"
           "dbExecuteDeferred(sql, {}, &error);\n"
           "if (dbExecute (tran, sql, {}, &error)) return;\n"
           "RowQueries::rows(tran, sql, {}, rows, &error);\n"
           "const char* sql = \"  DELETE FROM APP_Client WHERE id = ?1\";\n"
           "read(\"a \\\"quoted\\\" word\", \"update APP_Client set name = ?1\");\n";
    std::ofstream(root / "entity/Lists.h") << "long n = dbEachRow(nullptr, sql, {}, each, &error);\n";
    std::ofstream(root / "topology/Firewall.cpp")
        << "dbExecute(tran, sql, {}, &error);\n"
           "table.setWhere(\"id IN (SELECT value FROM json_each('%s'))\", ids);\n"
           "table.rowUpdate(\"name = '%s'\", name);\n"
           "items.addRecord(id, 1, \"Create Index On Full\");\n"
           "log(\"Failed to delete from the list\"); // \"INSERT INTO T\" in a comment\n"
           "run(\n"
           "    \"WITH ids AS (SELECT 1) \"\n"
           "    \"SELECT * FROM ids\");\n";
    std::filesystem::create_directories(root / "platform/entity/rows/deep");
    std::filesystem::create_directories(root / "platform/entity/classes/deep");
    for (const char* rows : {"platform/entity/rows/ClientRows.cpp", "platform/entity/rows/deep/Rows.cpp"})
        std::ofstream(root / rows) << "dbQuery(tran, \"SELECT 1\", {}, &rows, &error);\n"
                                      "RowQueries::rows(tran, sql, {}, rows, &error);\n";
    std::ofstream(root / "platform/entity/Client.cpp") << "table.setWhere(\"id = %d\", id);\n"
                                                          "RowQueries::firstValue(tran, sql, {}, value, &error);\n";
    std::ofstream(root / "platform/entity/classes/deep/Lists.h") << "const char* sql = \"SELECT id FROM T\";\n";
    const std::vector<std::string> rooms = entityRooms(root.string());
    EXPECT_EQ(joined(rooms), "platform/entity\nplatform/entity/classes\nplatform/entity/classes/deep\n");
    const std::vector<std::string> folders{"entity", "topology"};
    EXPECT_EQ(joined(handlerSql(root.string(), rooms)),
              "platform/entity/Client.cpp:2: runs SQL by hand (RowQueries::firstValue): an entity operation of "
              "platform/entity/rows holds it\n"
              "platform/entity/classes/deep/Lists.h:1: holds SQL text (SELECT): an entity operation of "
              "platform/entity/rows holds it\n");
    EXPECT_EQ(joined(handlerSql(root.string(), folders)),
              "entity/Lists.cpp:3: holds SQL text (SELECT): an entity operation or a procedure body holds it\n"
              "entity/Lists.cpp:3: runs SQL by hand (dbQuery): an entity operation or a procedure body holds it\n"
              "entity/Lists.cpp:5: runs SQL by hand (dbExecute): an entity operation or a procedure body holds it\n"
              "entity/Lists.cpp:6: runs SQL by hand (RowQueries::rows): an entity operation or a procedure body "
              "holds it\n"
              "entity/Lists.cpp:7: holds SQL text (DELETE): an entity operation or a procedure body holds it\n"
              "entity/Lists.cpp:8: holds SQL text (update): an entity operation or a procedure body holds it\n"
              "entity/Lists.h:1: runs SQL by hand (dbEachRow): an entity operation or a procedure body holds it\n"
              "topology/Firewall.cpp:1: runs SQL by hand (dbExecute): an entity operation or a procedure body holds "
              "it\n"
              "topology/Firewall.cpp:7: holds SQL text (WITH): an entity operation or a procedure body holds it\n"
              "topology/Firewall.cpp:8: holds SQL text (SELECT): an entity operation or a procedure body holds it\n");
}

}  // namespace handler_sql_test
