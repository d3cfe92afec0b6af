// The provider list's batch as its class runs it: the answer the body gives
// for a seeded list of providers.

#include "Db/Cursor/sec_UMDSProviderListReq.h"
#include "msg/EVGui.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace directory_provider_procedures_test {

class DirectoryProviderProcedures : public ServerDbTest {};

// Three hundred providers, names that need escaping, some owned by the
// company 100, some without a host, login or DNS root, one with none of its
// texts stored. The batch's text is the one the body answered when it read
// its rows whole (its digest), for the administrator, for the company's user
// in the restricted view and for one provider named.
TEST_F(DirectoryProviderProcedures, TheListAnswersItsProvidersAsBefore) {
    seedUser(1, "Administrator", "admin");
    seedUser(10, "ann", "ann").company(100);
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (100, 'Acme', 5, 1)");
    for (int id = 200; id < 500; ++id)
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, flags, serviceType, enabled, "
            "dnsRoot, dnsRootStatus, useSecureLdap, ownerCompany, port, ownerId) "
            "VALUES (?1, ?2, ?3, ?4, 'stored', ?5, ?6, 1, ?7, ?8, ?9, ?10, ?11, ?12)",
            {id, "DIR" + std::to_string(id) + (id % 17 == 0 ? " <R&D \"x\">" : ""),
             id % 5 == 0 ? std::string() : "dc" + std::to_string(id) + ".test",
             id % 7 == 0 ? std::string() : "dom\\bind" + std::to_string(id), id % 9, id % 3 == 0 ? 12 : 2,
             id % 11 == 0 ? std::string() : "root" + std::to_string(id) + ".test", id % 2, id % 3 == 1 ? 1 : 0,
             id % 4 == 0 ? 100 : 0, 389 + id % 3, id % 6});
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (500, 'BARE', 2, 1)");
    struct Case {
        int user, restricted;
        long long providerId;
        const char* digest;
    } cases[] = {{1, 1, 0, "9d11d1717846682e5ed9ceac44ce621983148d4b28c14d4b99f9069ecc6ff5c7"},
                 {10, 1, 0, "9fbe55609e66f24f02ccb283cbfa50a88ea92fc2c7515cd102aa3b333a1a2146"},
                 {10, 0, 321, "98e5cd0032936cb8b92d3de1064e29d24e2c5bdea4b46663a45d452cec1616f3"}};
    for (const Case& c : cases) {
        EVGui::UMDSProviderListReq request;
        request.setint64(EVGui::UMDSProviderListReqFields::providerId, c.providerId);
        Sec_UMDSProviderListReq batch(nullptr);
        batch.setValues(c.user, 1033, request.getSerializedXMLString(true).c_str(), c.restricted, 0);
        ASSERT_EQ(getOneRow(&batch, false, -1, 0), 0) << "user " << c.user;
        const std::string answer = batch.getDataPtr()->xmlString ? batch.getDataPtr()->xmlString : "";
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer)), c.digest) << "user " << c.user << ": " << answer.size();
    }
}

}  // namespace directory_provider_procedures_test
