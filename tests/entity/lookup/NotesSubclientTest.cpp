// The Lotus Notes parts of a subclient's block: the auto-discover pattern by
// type and cut to the record buffer, the Notes content, and the archiving
// agent's settings, sealed user, folder lists and flag word.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"

#include <array>
#include <cstring>

namespace notes_subclient_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): a Notes database subclient of type 6 (801), one of type 59 (802) and an archiving one (803).
class NotesSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 6);
        seedAgent(5, 59);
        seedAgent(5, 90);
        seedInstance(161, "notes");
        seedBackupSet(171, "mail").status(8);
        seedSubclient(5, 6, 161, 171, "db").id(801).status(8);
        seedSubclient(5, 59, 161, 171, "snap").id(802);
        seedSubclient(5, 90, 161, 171, "archive").id(803);
    }

    Reply notes(unsigned long subclient) {
        return lookupOf<LotusNotesSubclient>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               LotusNotesSubclient& conf) { return manager.lookupNotesSubClients(info, 2, type, identity, conf); });
    }

    Reply archiving(uint32_t session = kOpenSession) {
        return lookupOf<LotusNotesDMSubclient>(
            803,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               LotusNotesDMSubclient& conf) { return manager.lookupLNDMSubClients(info, 2, type, identity, conf); },
            session);
    }

    static Ids between(const Ids& ids, uint32_t after, uint32_t before) {
        auto first = std::find(ids.begin(), ids.end(), after);
        auto last = std::find(first, ids.end(), before);
        return first == ids.end() ? Ids{} : Ids(first + 1, last);
    }
};

TEST_F(NotesSubclient, AutoDiscoverPatternByType) {
    Subclient(801).setProperty(
        LotusNotesDBProperty("a db", "Mail", std::array<long long, 4>{1, 2, 3, 4}, "\\mail\\a.nsf", true, 0));
    const std::string pattern(3000, 'p');
    property(802, "AutoDiscoverPatternEnabled", "1");
    property(802, "AutoDiscoverPattern", pattern);

    const Reply plain = notes(801);
    EXPECT_EQ(result, 1);
    const Ids plainIds = ids(plain);
    EXPECT_EQ(std::count(plainIds.begin(), plainIds.end(), 2156u), 0);
    EXPECT_EQ(std::count(plainIds.begin(), plainIds.end(), 2157u), 0);
    EXPECT_EQ(between(plainIds, 8046, 9055), (Ids{2154, 2152, 2153}));
    EXPECT_EQ(plain.item(2154).data, "mail\\a.nsf");
    EXPECT_EQ(plainIds.back(), 2052u);

    const Reply snap = notes(802);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(between(ids(snap), 2393, 8524), (Ids{2156, 2157}));
    uint32_t enabled = 0;
    std::memcpy(&enabled, snap.item(2156).data.data(), sizeof enabled);
    EXPECT_EQ(enabled, 1u);
    EXPECT_EQ(snap.item(2157).data, pattern.substr(0, 2047));
}

TEST_F(NotesSubclient, ArchivingSettingsFoldersAndFlags) {
    property(803, "PSTimpersonateUserName", "CORP\\notes");
    property(803, "PSTFileLocation", "\\\\srv\\pst");
    property(803, "MailBoxArchivalTime", "30");
    property(803, "HighSizeWatermark", "90");
    property(803, "FoldersToMigrate", "Inbox\nSent");
    property(803, "UseSpaceWatermark", "1");
    property(803, "DMRuleFlag", std::to_string(0x2 | 0x4000));
    property(803, "RetainMessageBody", "1");

    const Reply reply = archiving();
    EXPECT_EQ(result, 1);
    const Ids sent = ids(reply);
    EXPECT_EQ(between(sent, 8046, 15965), (Ids{9610, 9056, 9057, 9058, 9059, 9052, 9053, 9054, 9060}));
    EXPECT_EQ(reply.item(9056).data, std::string("\x1e\0\0\0", 4));
    EXPECT_EQ(reply.item(9054).data, std::string("\x5a\0\0\0", 4));
    EXPECT_EQ(reply.item(9060).data, "\\\\srv\\pst");
    EXPECT_EQ(opened(reply, 15965), "CORP\\notes");
    uint64_t word = 0;
    std::memcpy(&word, reply.item(9055).data.data(), sizeof word);
    EXPECT_EQ(word & (0x1 | 0x200 | 0x1000000000 | 0x80000000000 | 0x2), 0x1u | 0x200 | 0x1000000000 | 0x80000000000);
    EXPECT_EQ(all(reply, 9263), (std::vector<std::string>{"Inbox", "Sent"}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9264u), 0);  // an empty exclude list
    EXPECT_EQ(between(sent, 9284, 2052).back(), 2157u);
    EXPECT_EQ(sent.back(), 2052u);
}

TEST_F(NotesSubclient, ArchivingStopsOnClosedSession) {
    const Reply reply = archiving(kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ids(reply).back(), 9060u);
}

}  // namespace notes_subclient_test
