#include "tests/support/RecordedChanges.h"

#include "platform/db/DbSql.h"

#include <gtest/gtest.h>

std::vector<std::string> queryColumn(const std::string& query, const std::vector<DbValue>& params) {
    std::vector<DbRow> rows;
    std::string error;
    EXPECT_EQ(dbQuery(nullptr, query, params, &rows, &error), 0) << error;
    std::vector<std::string> values;
    for (const DbRow& row : rows) values.push_back(row[0].asText());
    return values;
}

std::vector<std::string> recordedAlertComments() {
    return queryColumn(
        "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || "
        "text END, ''), '') FROM EvAlertComments GROUP BY alertKey, sequence ORDER BY MIN(rowid)");
}
