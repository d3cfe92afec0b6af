#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientCreation.h"
#include "tests/support/ServerDb.h"

#include <list>
#include <string>

namespace kz_client_creation_test {

using ClientCreationTest = ServerDbTest;

const TMMsg::InstallOSType kWindows = TMMsg::InstallOSType(KZClientCreation::kWindows);

int create(KZClientCreation& creation, const std::string& name, const std::string& host,
           TMMsg::InstallOSType os = kWindows) {
    std::list<KZInstallManager::AddOnComponents> none;
    int status = creation.Initialize(name, os, host, none, false);
    return status != 0 ? status : creation.Execute();
}

TEST_F(ClientCreationTest, ExecuteAddsTheClientRow) {
    KZClientCreation creation;
    EXPECT_EQ(creation.getClientId(), -1);
    ASSERT_EQ(create(creation, "dummy'one", ""), 0) << creation.getErrorString();
    ASSERT_GT(creation.getClientId(), 0);

    APP_Client row(nullptr);
    row.setWhere("id = %lld", creation.getClientId());
    ASSERT_EQ(getOneRow(&row, false, -1, 0), 0);
    EXPECT_STREQ(row.getDataPtr()->name, "dummy'one");
    EXPECT_STREQ(row.getDataPtr()->net_hostname, "dummy'one");  // the host name defaults to the name

    KZClient client(static_cast<unsigned long>(creation.getClientId()));
    EXPECT_EQ(client.lookup(), 0);
}

TEST_F(ClientCreationTest, RefusesWhatItCannotCreate) {
    KZClientCreation first;
    ASSERT_EQ(create(first, "twice", "host.example"), 0);
    KZClientCreation second;
    EXPECT_EQ(create(second, "twice", "other.example"), KZClientCreation::kClientExists);
    EXPECT_EQ(second.getClientId(), -1);
    EXPECT_NE(second.getErrorString().find("twice"), std::string::npos);

    struct Case {
        const char* what;
        std::string name;
        int os;
        bool addOn;
    } cases[] = {{"empty name", "", 0, false}, {"unknown family", "c1", 7, false}, {"add-ons", "c2", 1, true}};
    for (const Case& c : cases) {
        KZClientCreation creation;
        std::list<KZInstallManager::AddOnComponents> addOns;
        if (c.addOn) addOns.emplace_back();
        EXPECT_EQ(creation.Initialize(c.name, TMMsg::InstallOSType(c.os), "", addOns, false), kEntityBadValue)
            << c.what;
        EXPECT_NE(creation.Execute(), 0) << c.what;
        EXPECT_EQ(creation.getClientId(), -1) << c.what;
    }
}

}  // namespace kz_client_creation_test
