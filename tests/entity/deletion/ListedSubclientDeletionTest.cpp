#include "security/CompanyCleanup.h"
#include "tests/support/DeletionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listed_subclient_deletion_test {

// Company 9, marked for deletion, owns subclients 2001 and 2011 of alpha's
// File System agent (backup sets 200 and 201).
class ListedSubclientDeletion : public DeletionFixture {
protected:
    void SetUp() override {
        DeletionFixture::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES (9, 'acme', "
            "'Acme', 5, 0, 2)");
    }
    static void owns(const std::vector<long long>& subclients) {
        for (long long id : subclients)
            sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (9, 7, ?1)", {id});
    }
    // How many of the subclients are not marked deleted.
    static long long present(const char* ids) {
        return number(std::string("SELECT COUNT(*) FROM APP_Application WHERE subclientStatus & 4 = 0 AND id IN (") +
                      ids + ")");
    }
};

TEST_F(ListedSubclientDeletion, TheCompanysSubclientsGoInOneRequest) {
    owns({2001, 2011});
    EXPECT_EQ(DeleteCompanySubclients(9, "Acme", 1), 0);
    EXPECT_EQ(present("2001, 2011"), 0);
    EXPECT_EQ(present("2000, 2010"), 2);
    EXPECT_EQ(DeleteCompanySubclients(9, "Acme", 1), 0);
}

// One subclient that cannot go keeps the others: the request fails whole.
TEST_F(ListedSubclientDeletion, OneFailureDeletesNothing) {
    const struct {
        const char* what;
        std::vector<long long> owned;
        int user;
    } cases[] = {
        {"no such subclient", {2001, 9999}, 1},
        {"a user without rights", {2001}, 10},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM App_CompanyEntities");
        owns(c.owned);
        EXPECT_EQ(DeleteCompanySubclients(9, "Acme", c.user), 1) << c.what;
        EXPECT_EQ(present("2001"), 1) << c.what;
    }
}

}  // namespace listed_subclient_deletion_test
