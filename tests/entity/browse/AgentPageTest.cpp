// The agent property page: one case per row of the page table, then the
// edge cases of the dispatcher and of the shared blocks.

#include "tests/support/AgentPageFixture.h"
#include "tests/support/ItemIds.h"

#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/AgentPage.h"
#include "platform/event/EvEvent.h"

#include <arpa/inet.h>

namespace agent_page_test {

using Ids = ItemIds;

const Ids kLead{2626, 2234, 16016}, kClose{7460, 2407, 8578}, kVersions{8510, 8511}, kPaths{5511, 5510, 5512};
// The file-system-like common items of an agent with nothing stored, by the sets its type is in.
const Ids kBareCommon{8513, 8514, 2010};

class AgentPages : public AgentPageFixture {};

TEST_F(AgentPages, EveryRowSendsItsBlocksInOrder) {
    agent(5, 11,
          {{ExtendedProperties::kSharesProperty, "D:\\idx\tidx$\nE:\\x\tx$"},
           {ExtendedProperties::kOwaProperty, "https://owa.lan"}});
    agent(5, 73, {{"Filer Name", "filer1"}, {"User Name", "root"}, {"Stubs Location", "/vol/stubs"}});
    agent(5, 66, {{"TimeBtwRecalls", "10"}});
    agent(5, 85, {{"DC Enabled", "1"}, {ExtendedProperties::kTagsProperty, "Finance\nLegal"}});
    agent(5, 47, {{"App Credentials 22", "scott\x15tiger"}});
    agent(5, 37, {{"Auto Discover DB2 Instances", "1"}});
    agent(5, 22, {{"Auto Discover Oracle Instances", "0"}, {"Priority", "3"}});
    for (unsigned long type : {42, 34, 48, 17, 21, 36}) agent(5, type, {});
    struct Case {
        const char* row;
        uint32_t client, type;
        Ids expected;
        long result;
    } cases[] = {
        {"Win2K", 5, 11,
         cat({kLead,
              {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010},
              kVersions,
              kPaths,
              {16001, 16001, 9346},
              kClose}),
         1},
        {"WinXP, every common step", 5, 33,
         cat({kLead,
              {8512, 8513, 8514, 8498, 2231, 15987, 15983, 15984, 11791, 11797, 9312, 9468, 2010},
              kVersions,
              kPaths,
              kClose}),
         1},
        {"Windows .NET 64", 5, 43,
         cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"Windows .NET 32", 5, 42,
         cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"WinXP 64", 5, 34, cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}),
         1},
        {"Linux", 5, 29, cat({kLead, {8513, 8514, 8498, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"SAN volume on Unix", 5, 48, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1},
        {"HP-UX", 5, 17, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"AIX", 5, 21, cat({kLead, {8513, 8514, 8498, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"Tru64", 5, 36, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"Solaris", 5, 74, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1},
        {"proxy host", 5, 76, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1},
        {"SAN volume", 5, 24, cat({kLead, {8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, kClose}), 1},
        {"Unix proxy host", 5, 87, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1},
        {"recovery director", 5, 72, cat({kLead, kVersions, kClose}), 1},
        {"NAS with an NDMP host", 5, 13,
         cat({kLead, kBareCommon, kVersions, {2401, 9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1},
        {"NAS without one", 6, 13,
         cat({kLead, {8513, 8514, 2010}, kVersions, {9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1},
        {"Centera NAS", 5, 88,
         cat({kLead, kBareCommon, kVersions, {9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1},
        {"NetWare", 5, 12, cat({kLead, {8513, 8514, 2010}, kVersions, {2401}, kPaths, kClose}), 1},
        {"NDS", 5, 10, cat({kLead, kBareCommon, kVersions, {2401, 5505}, kPaths, kClose}), 1},
        {"NetApp data migrator", 5, 73, cat({kLead, kBareCommon, kVersions, kPaths, {9012, 8534, 4118}, kClose}), 1},
        {"NetApp without a filer", 6, 73, cat({kLead, kBareCommon, kVersions, kPaths}), 0},
        {"Windows data migrator", 5, 58,
         cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, {15515, 10210, 10211, 10212, 10213, 9387, 9370}, kClose}),
         1},
        {"UNIX data migrator", 5, 66, cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, {15983}, kClose}), 1},
        {"NetWare data migrator", 5, 83, cat({kLead, kBareCommon, kVersions, kPaths, {2401}, kClose}), 1},
        {"data classification", 5, 85,
         cat({kLead, kBareCommon, kVersions, kPaths, {15977, 15515, 15975, 15975}, kClose}), 1},
        {"replication", 5, 47, cat({kLead, {8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, {11687}, kClose}), 1},
        {"Informix", 5, 3, cat({kLead, kVersions, {5512, 7441}, kClose}), 1},
        {"SAP", 5, 79, cat({kLead, kVersions, {5512, 7441}, kClose}), 1},
        {"Db2", 5, 37, cat({kLead, kVersions, {5512, 7441, 13142}, kClose}), 1},
        {"Oracle", 5, 22, cat({kLead, {8512}, kVersions, {5512, 7441, 9423}, kClose}), 1},
        {"Oracle RAC", 5, 80, cat({kLead, kVersions, {5512, 7441}, kClose}), 1},
        {"storage resource management", 5, 600, cat({kLead, kVersions, {7441, 9404}, kClose}), 1},
        {"virtual server", 5, 106, cat({kLead, kVersions, {7441, 8513, 8514, 9468}, kClose}), 1},
        {"Documentum", 5, 128, cat({kLead, kVersions, {7441}, kClose}), 1},
        {"version number alone", 5, 130, cat({kLead, {8511}, kClose}), 1},
        {"no page", 5, 2, kLead, 0},
        {"older SQL Server without its agent", 5, 4, cat({kLead, {8510, 8511}, kClose}), 1},
    };
    for (const Case& c : cases) {
        Reply reply = page(c.client, c.type);
        EXPECT_EQ(ids(reply), c.expected) << c.row;
        EXPECT_EQ(lastResult, c.result) << c.row;
        EXPECT_TRUE(reply.ended()) << c.row;
    }
}

TEST_F(AgentPages, RowsAreInTheOrderOfTheirFamilies) {
    for (int family = 0; family <= static_cast<int>(AgentFamily::VersionNumberOnly); ++family)
        EXPECT_EQ(static_cast<int>(agentPageRow(static_cast<AgentFamily>(family)).family), family);
}

TEST_F(AgentPages, DispatcherItemsAndVersions) {
    sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) VALUES "
        "(5, 33, 2, 0), (5, 33, 3, 0), (5, 33, 4, 0), (5, 33, 5, 0), (5, 33, 6, 0), (5, 33, 7, 0), (5, 33, 8, 0)");
    agent(5, 33, {{"UserDescription", "the file server"}});
    Reply reply = page(5, 33);
    EXPECT_EQ(reply.item(7460).u32(), 513u);
    EXPECT_EQ(reply.item(2407).data, "the file server");
    EXPECT_EQ(reply.item(8578).u32(), 3u);
    EXPECT_EQ(reply.item(8510).data, record(1, "11 SP24"));
    EXPECT_EQ(reply.item(8511).u32(), 16u);
    EXPECT_EQ(reply.item(8512).data, record(5, "App Type Prority"));
    EXPECT_EQ(reply.item(8512).data.size(), 20u);
    EXPECT_EQ(reply.item(2231).data, record(7, "Gold"));
    EXPECT_EQ(reply.item(2010).data, record(5, "alpha.lan"));
    EXPECT_EQ(reply.item(11791).data, record(900, "Teskal Max Cache Size"));

    Reply bare = page(5, 29);
    EXPECT_EQ(bare.item(2407).data.size(), 0u) << "a description that is not stored";
    EXPECT_EQ(bare.item(8578).u32(), 0u);
    char unknown[1024] = {};
    EvEvent().evPrintf(Msg::NoVersionInformation, unknown, sizeof unknown, 0);
    EXPECT_EQ(bare.item(8510).data, record(1, unknown));
    EXPECT_EQ(bare.item(8511).u32(), 0u);

    Reply remote = page(5, 33, kOpenSession, "onMsgGetAppTypeRemoteProperties");
    EXPECT_EQ(ids(remote), (Ids{8510, 2051}));
    EXPECT_EQ(remote.item(8510).data, record(1, "11 SP24,U5"));
    EXPECT_EQ(remote.item(2051).data, record(1, ""));
    std::string text;
    EXPECT_EQ(getPatchString(6, 33, text), 1);
    EXPECT_EQ(text, "") << "no patch text and no comma";
}

TEST_F(AgentPages, TimeZoneIsTheAgentsUnlessUnsetOrUnreadable) {
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (31, 'Day plus one', -1441), "
        "(32, 'A full day', -1440), (33, '(UTC) Halvorn', 0)");
    sql("UPDATE APP_Halvorn SET timeZone = '(UTC) Halvorn' WHERE id = 2");
    auto zoneOf = [&](const char* stored) {
        if (stored) agent(5, 29, {{"TimeZone", stored}});
        const std::string data = page(5, 29).item(2626).data;
        return std::make_pair(data.size() >= 8 ? data.substr(0, 8) : std::string(), data.substr(8));
    };
    auto head = [](int32_t id, int32_t offset) {
        return std::string(reinterpret_cast<const char*>(&id), 4) +
               std::string(reinterpret_cast<const char*>(&offset), 4);
    };
    EXPECT_EQ(zoneOf(nullptr), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "not stored";
    EXPECT_EQ(zoneOf("31"), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "offset 1441";
    EXPECT_EQ(zoneOf("32"), std::make_pair(head(32, 1440), std::string("A full day"))) << "offset 1440";
    EXPECT_EQ(zoneOf("99"), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "no such zone";
}

TEST_F(AgentPages, PathSyntaxAndItsFallbacks) {
    KZGlobalParam settings;
    ASSERT_EQ(settings.setDirOrder(29, 1), 0);
    ASSERT_EQ(settings.setDirDelimiter(29, "/"), 0);
    ASSERT_EQ(settings.setCaseSensitivity(29, 1), 0);
    ASSERT_EQ(settings.setDirOrder(63, 0), 0);
    struct Case {
        uint32_t type, order;
        std::string delimiter;
        uint32_t caseSensitive;
    } cases[] = {
        {29, 0, "/", 1},
        {63, static_cast<uint32_t>(-1), "", 0},  // a stored order of 0; the rest not stored
        {64, 0, "", 0},                          // nothing stored
    };
    for (const Case& c : cases) {
        Reply reply = page(5, c.type);
        EXPECT_EQ(reply.item(5511).u32(), c.order) << c.type;
        EXPECT_EQ(reply.item(5510).data, c.delimiter) << c.type;
        EXPECT_EQ(reply.item(5512).u32(), c.caseSensitive) << c.type;
    }
}

TEST_F(AgentPages, StoragePolicyNames) {
    EXPECT_EQ(storagePolicyName(0), "Not Assigned");
    EXPECT_EQ(storagePolicyName(1), "Not Assigned");
    EXPECT_EQ(storagePolicyName(7), "Gold");
    EXPECT_EQ(storagePolicyName(9), "ArchiveGroup9");
}

TEST_F(AgentPages, SealedCredentialsOpenToTheirRecords) {
    agent(5, 47, {{"App Credentials 9", "exadmin\x15second\x15mail01.lan"}});
    agent(5, 58, {{"AD User Name", "CORP\\dm"}, {"FSDM User Name", "dmuser"}, {"End User Erase Folders", "A\nB\nC"}});
    struct Case {
        uint32_t type;
        uint32_t item;
        std::string plaintext;
    } cases[] = {
        {13, 2401, record(0, "ndmp-admin")},
        {12, 2401, record(0, "NW\\backup")},
        {10, 2401, record(0, "NW\\backup")},
        {58, 15515, "CORP\\dm"},
        {58, 10213, "dmuser"},
        {47, 11687, std::string("\0\0\0\x09", 4) + "exadmin"},
    };
    for (const Case& c : cases) {
        Reply reply = page(5, c.type);
        const ReplyItem& sealed = reply.item(c.item);
        EXPECT_EQ(sealed.data.find(c.plaintext.substr(4)), std::string::npos) << c.type << " is sent in the clear";
        EXPECT_EQ(opened(sealed), c.plaintext) << c.type;
    }
    Reply replication = page(5, 47);
    EXPECT_EQ(replication.item(11701).data, "mail01.lan");
    EXPECT_EQ(page(5, 58).item(9370).data, "C;B;A");
}

TEST_F(AgentPages, SettingsCarryTheValuesRead) {
    agent(6, 33, {{"MaxSimultStubRecoveries", "3"}, {"TimeBtwRecalls", "9"}, {"TimeToWaitAfterMax", "29"}});
    agent(6, 66, {{"MaxSimultStubRecoveries", "4"}, {"TimeBtwRecalls", "10"}, {"TimeToWaitAfterMax", "30"}});
    agent(6, 83, {{"MaxSimultStubRecoveries", "5"}, {"TimeBtwRecalls", "11"}, {"TimeToWaitAfterMax", "31"}});
    agent(6, 85,
          {{"DC Enabled", "1"},
           {"DC Online", "1"},
           {"DC Client Priority", "7"},
           {"DC Update Interval", "60"},
           {"DC Inactivity Period", "90"}});
    const struct {
        uint32_t type, item, value;
    } cases[] = {{33, 15987, 3},  {33, 15983, 9}, {33, 15984, 29}, {66, 15987, 4},  {66, 15983, 10},
                 {66, 15984, 30}, {83, 15987, 5}, {83, 15983, 11}, {83, 15984, 31}, {85, 15977, 1},
                 {85, 15510, 1},  {85, 15511, 7}, {85, 15512, 60}, {85, 15513, 90}};
    for (const auto& c : cases) EXPECT_EQ(page(6, c.type).item(c.item).u32(), c.value) << c.type << " " << c.item;
}

TEST_F(AgentPages, TextsAreCutToThePageBufferBetweenCharacters) {
    std::string longText;
    for (int i = 0; i < 1500; ++i) longText += "\u00e9";  // two bytes each
    const std::string credential = std::string("user\x15second\x15") + longText;
    agent(5, 13, {{"Celera CIFS Path", longText.c_str()}, {"Proxy Stub Address", longText.c_str()}});
    agent(5, 10, {{"Tree Name", longText.c_str()}});
    agent(5, 58, {{"AD Server Name", longText.c_str()}, {"End User Erase Folders", longText.c_str()}});
    agent(5, 85, {{ExtendedProperties::kTagsProperty, longText.c_str()}});
    agent(5, 47, {{"App Credentials 9", credential.c_str()}});
    const std::string kept = longText.substr(0, LegacyItems::kScratchSize - 2);
    const struct {
        uint32_t type, item;
    } cases[] = {{13, 9543}, {13, 10201}, {10, 5505}, {58, 15514}, {58, 9370}, {85, 15975}, {47, 11701}};
    for (const auto& c : cases) EXPECT_TRUE(page(5, c.type).item(c.item).data == kept) << c.type << " " << c.item;
}

TEST_F(AgentPages, AClosedSessionEndsThePageAtItsSealedItem) {
    Reply reply = page(5, 12, kClosedSession);
    EXPECT_EQ(ids(reply), cat({kLead, {8513, 8514, 2010}, kVersions}));
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.ended());
}

TEST_F(AgentPages, AShortRecordIsRefused) {
    for (const char* handler :
         {"onMsgGetAppTypeProperties", "onMsgGetAppTypeRemoteProperties", "onMsgGetBackupSetProperties"}) {
        Reply reply = request(handler, {0, 5});
        ASSERT_TRUE(reply.hasStatus()) << handler;
        EXPECT_EQ(reply.statusText(), "The request is not complete") << handler;
        EXPECT_TRUE(reply.items().empty()) << handler;
    }
}

TEST_F(AgentPages, ACredentialThatCannotBeSealedIsSkipped) {
    // no secure connection to seal for
    Reply reply = request("onMsgGetAppTypeProperties", {0, 5, 12});
    EXPECT_EQ(ids(reply), cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, kClose}));
    EXPECT_EQ(lastResult, 1);
}

TEST_F(AgentPages, OwnItemsOfTheSmallAndDatabasePages) {
    Reply virtualServer = page(5, 106);
    EXPECT_EQ(virtualServer.item(8513).data.size(), 24u);
    EXPECT_EQ(virtualServer.item(8514).data.size(), 26u);
    EXPECT_EQ(virtualServer.item(7441).u32(), 1u);
    Reply rac = page(5, 80);
    EXPECT_EQ(rac.item(7441).u32(), 3u) << "the os of node client 7";
    agent(7, 80, {{"Auto Discover Oracle Instances", "1"}});
    EXPECT_EQ(page(5, 80).item(9423).u32(), 1u) << "the flag of client 7's agent";
    Reply nas = page(5, 13);
    EXPECT_EQ(nas.item(9540).data, record(0, ""));
}

TEST_F(AgentPages, TheAgentListEmbedsEachPageUnderThePropertiesFlag) {
    const Reply plain = request("onMsgGetAppTypes", agentsOf(5));
    const Reply expanded = request("onMsgGetAppTypes", agentsOf(5), kAdmin, kOpenSession, kProperties);
    for (uint32_t type : {33u, 80u}) {
        ASSERT_FALSE(entry(plain, 2230, type).empty()) << type;
        EXPECT_EQ(entry(expanded, 2230, type), withPage(entry(plain, 2230, type), ids(page(5, type)))) << type;
    }
}

}  // namespace agent_page_test
