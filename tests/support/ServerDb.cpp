#include "tests/support/ServerDb.h"

#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"

void ServerDbTest::SetUp() {
    m_path = m_dir.file("halvorn.db");
    std::string error;
    ASSERT_EQ(ServerDatabase::create(m_path, &error), 0) << error;
}

void ServerDbTest::TearDown() { DbDatabase::setPath(""); }
