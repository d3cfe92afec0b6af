#include "tests/support/ServerDb.h"

#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/thread/KzThread.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Each test program is an installation of its own, so the named objects its
// processes share (the hand-over of access-node replies) are never those of
// another program running beside it; a process it spawns keeps its focus.
[[maybe_unused]] const int kOwnFocus =
    setenv("KZ_PLATFORM_FOCUS", ("appmgr-test-" + std::to_string(getpid())).c_str(), 0);

// The schema is applied once per test program into a template file; each
// test gets a copy of it.
const std::string& templateDatabase() {
    static TempDir dir;
    static const std::string path = [] {
        std::string file = dir.file("template.db"), error;
        if (ServerDatabase::create(file, &error) != 0) {
            ADD_FAILURE() << "cannot create the template database: " << error;
            return std::string();
        }
        DbDatabase::setPath("");  // closes the connections: the WAL is folded into the file
        return file;
    }();
    return path;
}

}  // namespace

void ServerDbTest::SetUp() {
    m_path = m_dir.file("halvorn.db");
    const std::string& source = templateDatabase();
    ASSERT_FALSE(source.empty());
    std::error_code copyError;
    ASSERT_TRUE(std::filesystem::copy_file(source, m_path, copyError)) << copyError.message();
    std::string error;
    ASSERT_EQ(ServerDatabase::open(m_path, &error), 0) << error;
}

void ServerDbTest::TearDown() {
    // A thread a handler started still works on this database.
    KzThread::waitForStartedThreads();
    DbDatabase::setPath("");
}

void sql(const std::string& statement, const std::vector<DbValue>& params) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, statement, params, &error), 0) << error << "\n" << statement;
}

std::vector<DbRow> rows(const std::string& query, const std::vector<DbValue>& params) {
    std::vector<DbRow> found;
    std::string error;
    EXPECT_EQ(dbQuery(nullptr, query, params, &found, &error), 0) << error << "\n" << query;
    return found;
}

DbRow row(const std::string& query, const std::vector<DbValue>& params) {
    std::vector<DbRow> found = rows(query, params);
    return found.empty() ? DbRow() : std::move(found[0]);
}

std::vector<std::string> column(const std::string& query, const std::vector<DbValue>& params) {
    std::vector<std::string> values;
    for (const DbRow& row : rows(query, params)) values.push_back(row.at(0).asText());
    return values;
}

std::string queryText(const std::string& query, const std::vector<DbValue>& params) {
    const std::vector<DbRow> found = rows(query, params);
    return found.empty() || found[0].empty() || found[0][0].isNull() ? std::string() : found[0][0].asText();
}

long long number(const std::string& query, const std::vector<DbValue>& params) {
    const std::vector<DbRow> found = rows(query, params);
    return found.empty() ? -1 : found[0].at(0).asInt64();
}

long long count(const std::string& table, const std::string& where) {
    return number("SELECT COUNT(*) FROM " + table + " WHERE " + where);
}
