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
    // Every row of a procedure or query, through the layer's row fetch.
    template <class Object, class Read>
    static int eachRow(Object& object, Read read) {
        int status;
        while ((status = getNextRow(&object, nullptr, 0, 0)) == 0) read(*object.getDataPtr());
        return status;
    }
};
