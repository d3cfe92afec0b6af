// The NAS part of a subclient's block: an ordinary subclient and one of a
// turbo NAS backup set, the Unicode setting cut to the record buffer, and a
// closed session before the sealed UNC user.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

namespace nas_subclient_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): NAS subclients 701 in backup set 151 and 702 in the turbo NAS backup set 152.
class NasSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 13);
        seedInstance(141, "nas");
        seedBackupSet(151, "filer").status(8);
        seedBackupSet(152, "turbo");
        seedSubclient(5, 13, 141, 151, "default").id(701).status(8);
        seedSubclient(5, 13, 141, 152, "default").id(702).status(8);
        BackupSet turbo(152);
        ASSERT_EQ(turbo.setProperty(ApplProperty("NasTurboBackupset", ApplProperty::kText, "1", 0)), 0);
    }

    Reply sent(unsigned long subclient, uint32_t session = kOpenSession) {
        return lookupOf<NASFsSubclientConfiguration>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               NASFsSubclientConfiguration& conf) {
                return manager.lookupNASSubClients(info, 2, 5, type, identity, conf);
            },
            session);
    }
};

TEST_F(NasSubclient, OrdinaryAndTurboSubclients) {
    SubclientConf content(701);
    BackupContent paths, filters;
    paths.addToContent("/vol/vol0");
    filters.addToContent("*.tmp");
    ASSERT_EQ(content.updateFiles(paths), 0);
    ASSERT_EQ(content.updateFilters(2, filters), 0);  // a kind the NAS lookup does not send
    ASSERT_EQ(content.updateFilters(3, filters), 0);
    const Ids opening = {2014, 2015, 2390, 2391, 2392, 2393, 8524, 8525, 8526, 8046, 5750, 5512, 9055, 9450, 9523};
    const Ids turbo = {9545, 9540, 9051, 9052, 9057, 9477, 9056, 9059, 15989, 9065, 9520, 9058, 9497};
    const Ids closing = {2401, 16079, 16080, 2052};
    Ids ordinary = {2017, 2017};
    ordinary.insert(ordinary.end(), opening.begin(), opening.end());
    ordinary.insert(ordinary.end(), closing.begin(), closing.end());
    Ids withTurbo = opening;
    withTurbo.insert(withTurbo.end(), turbo.begin(), turbo.end());
    withTurbo.insert(withTurbo.end(), closing.begin(), closing.end());
    Reply first = sent(701);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(first), ordinary);
    EXPECT_EQ(sent(702).items().size(), withTurbo.size());
    EXPECT_EQ(ids(sent(702)), withTurbo);
}

TEST_F(NasSubclient, UnicodeSettingAndClosedSession) {
    std::string history;
    for (int i = 0; i < 1500; ++i) history += "\xc3\xa9";  // 3,000 bytes of a two-byte character
    property(701, "UnicodeFileHistory", history);
    Reply reply = sent(701);
    EXPECT_EQ(reply.item(7991).data, history.substr(0, 2046));  // whole characters within 2,047 bytes
    Reply closed = sent(701, kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_NE(closed.items().back().id, 2052u);
    EXPECT_NE(closed.items().back().id, 2401u);
}

}  // namespace nas_subclient_test
