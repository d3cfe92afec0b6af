#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/HandlerSql.h"
#include "tests/layers/LibrarySources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace handler_sql_test {

TEST(HandlerSql, HandlerFilesLeaveDataAccessToTheLayersBelow) {
    const auto found = handlerSql(APPMGR_SOURCE_DIR, handlerFolders(APPMGR_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(HandlerSql, APlantedStatementFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "entity");
    std::filesystem::create_directories(root / "topology");
    std::filesystem::create_directories(root / "platform/entity");
    std::ofstream(root / "entity/Lists.cpp") << "// dbQuery(nullptr, \"SELECT 1\", {}, &rows, &error) in a comment\n"
                                                "log(\"dbExecute( in a text\");\n"
                                                "dbQuery(nullptr, \"SELECT id FROM APP_Client\", {}, &rows, &error);\n"
                                                "dbExecuteDeferred(sql, {}, &error);\n"
                                                "if (dbExecute (tran, sql, {}, &error)) return;\n";
    std::ofstream(root / "entity/Lists.h") << "long n = dbEachRow(nullptr, sql, {}, each, &error);\n";
    std::ofstream(root / "topology/Firewall.cpp") << "dbExecute(tran, sql, {}, &error);\n";
    std::ofstream(root / "platform/entity/Rows.cpp") << "dbQuery(tran, sql, {}, &rows, &error);\n";
    EXPECT_EQ(joined(handlerSql(root.string(), {"entity", "topology"})),
              "entity/Lists.cpp:3: runs SQL by hand (dbQuery): an entity operation or a procedure body holds it\n"
              "entity/Lists.cpp:5: runs SQL by hand (dbExecute): an entity operation or a procedure body holds it\n"
              "entity/Lists.h:1: runs SQL by hand (dbEachRow): an entity operation or a procedure body holds it\n"
              "topology/Firewall.cpp:1: runs SQL by hand (dbExecute): an entity operation or a procedure body holds "
              "it\n");
}

}  // namespace handler_sql_test
