#include "platform/event/EvExternal.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace ev_external_directory_test {

class EvExternalDirectory : public ServerDbTest {};

// The locale of a request value (its top 16 bits) or a locale number alone.
TEST_F(EvExternalDirectory, TheLocaleGivesItsLcid) {
    struct Case {
        long long value;
        long lcid;
    } cases[] = {
        {0, 1033}, {1, 1031}, {4, 1041}, {1LL << 48, 1031}, {(2LL << 48) | 0x1234, 1036}, {77, 1033}, {0x10000, 1033},
    };
    const EvExternal external(0);
    for (const Case& c : cases) EXPECT_EQ(external.getLCID(c.value), c.lcid) << c.value;
}

// A company is a provider of service type 5.
TEST_F(EvExternalDirectory, ACompanyIsAProviderOfServiceType5) {
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType) VALUES (100, 'Acme', 5), (101, 'CORP', 2)");
    EvExternal external(0);
    EXPECT_TRUE(external.isProviderOrganization(100));
    EXPECT_FALSE(external.isProviderOrganization(101));
    EXPECT_FALSE(external.isProviderOrganization(102));
}

}  // namespace ev_external_directory_test
