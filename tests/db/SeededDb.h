#pragma once
// A fresh server database with helpers to seed rows and read them back by
// plain SQL, for the tests of procedure bodies.

#include "platform/db/DBtable.h"
#include "platform/db/DbSql.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

class SeededDb : public ServerDbTest {
protected:
    static void sql(const std::string& statement, const std::vector<DbValue>& params = {}) {
        std::string error;
        ASSERT_EQ(dbExecute(nullptr, statement, params, &error), 0) << statement << ": " << error;
    }
    static std::vector<DbRow> rows(const std::string& query, const std::vector<DbValue>& params = {}) {
        std::string error;
        std::vector<DbRow> found;
        EXPECT_EQ(dbQuery(nullptr, query, params, &found, &error), 0) << query << ": " << error;
        return found;
    }
    static long long number(const std::string& query, const std::vector<DbValue>& params = {}) {
        std::vector<DbRow> found = rows(query, params);
        return found.empty() ? -1 : found[0][0].asInt64();
    }
    // Every row of a procedure or query, through the layer's row fetch.
    template <class Object, class Read>
    static int eachRow(Object& object, Read read) {
        int status;
        while ((status = getNextRow(&object, nullptr, 0, 0)) == 0) read(*object.getDataPtr());
        return status;
    }
};
