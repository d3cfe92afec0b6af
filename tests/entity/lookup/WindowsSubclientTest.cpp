// The Windows file-system part of a subclient's block: the items in order,
// the release rule of 8581, the sealed OCS and UNC users, the DDB items and
// the index paths of the client.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

namespace windows_subclient_test {

using Ids = std::vector<uint32_t>;

// Takes the value's bytes as they lie in memory, so on a little-endian machine 6 becomes 06 00 00
// 00, the order the expected replies use.
std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string u64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }

// Client alpha (5, release 16): subclients 601 (type 33) and 602 (type 91) in backup set 141.
class WindowsSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        // The base goes first, since client 5 itself is not seeded here and the rows below refer
        // to it.
        AgentLookupFixture::SetUp();
        seedAgent(5, 91);
        seedInstance(131, "win");
        seedBackupSet(141, "win set").status(8);
        seedSubclient(5, 33, 131, 141, "default").id(601).status(8);
        seedSubclient(5, 91, 131, 141, "ddb").id(602);
        // Only rows of client 5 with cacheType 2 should come back. Four of the six qualify: the E:
        // row has cacheType 1 and the G: row belongs to client 6.
        sql("INSERT INTO IdxAccessPath (clientId, cacheType, path) VALUES (5, 2, 'C:\\idx\\1'), (5, 2, 'D:\\idx\\2'), "
            "(5, 1, 'E:\\other'), (5, 2, 'F:\\idx\\3'), (6, 2, 'G:\\beta'), (5, 2, 'H:\\idx\\4')");
    }

    // Runs one lookup and returns its reply. The tests read result for how the latest call ended,
    // so it has to be checked before the next one.
    Reply sent(unsigned long subclient, uint32_t session = kOpenSession) {
        return lookupOf<Win2KFsSubclientConfiguration>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               Win2KFsSubclientConfiguration& conf) {
                return manager.lookupWindowsSubClients(info, 2, type, identity, conf);
            },
            session);
    }
};

// Opening items of both types' blocks. 15904 has to stay last, because the release rule inserts
// just before it.
const Ids kOpening = {2014, 2015, 2390, 2391, 2392, 2393, 8524, 8525, 8526, 8046, 9313, 9529, 8554, 9568, 15904};

TEST_F(WindowsSubclient, ItemsInOrderWithTheReleaseRuleAndIndexPaths) {
    struct Case {
        const char* name;
        unsigned long subclient;
        int release;
        bool ddb;
        Ids middle;
    } cases[] = {
        {"type 33 at release 16", 601, 16, false, {9585}},
        {"type 33 at release 13", 601, 13, false, {9585}},
        {"type 33 with the DDB flag", 601, 16, true, {9585, 9659, 9656, 9656, 9656, 9656}},
        {"type 91 with the DDB flag", 602, 16, true, {9585}},
    };
    for (const Case& c : cases) {
        // Release and flag are written for every case, since the database keeps what the previous
        // case set.
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {DbValue(static_cast<long long>(c.release))});
        property(c.subclient, "DDBbackupFlag", c.ddb ? "1" : "0");
        Ids expected = kOpening;
        // At release 13 item 8581 goes between 9568 and 15904. This must run while expected holds
        // only the opening items, or end() - 1 would be another place.
        if (c.release < 14) expected.insert(expected.end() - 1, 8581);
        const Ids rest = {9314, 2401, 10220, 9523};
        expected.insert(expected.end(), rest.begin(), rest.end());
        // The data rules of the Windows file systems of the six core types.
        if (c.subclient == 601) {
            const Ids rules = {9051, 9052, 9057, 9477, 9056, 9065, 9520, 9058, 9059, 15989, 17108, 9497, 9519, 9545};
            expected.insert(expected.end(), rules.begin(), rules.end());
        }
        expected.push_back(9055);
        // With the flag on, type 33 adds 9659 and one 9656 for each of the four index paths; type
        // 91 adds nothing for it.
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        const Ids closing = {9540,  9541,  9542,  9543, 10201, 9606, 16079, 16080,
                             16095, 16096, 16091, 9677, 9726,  9727, 9728,  2052};
        expected.insert(expected.end(), closing.begin(), closing.end());
        Reply reply = sent(c.subclient);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(ids(reply), expected) << c.name;
    }
    // Subclient 601 still has the flag from the third case, as the fourth changed only 602, so the
    // path items are present.
    std::vector<std::string> paths;
    for (const ReplyItem& item : sent(601).items())
        if (item.id == 9656) paths.push_back(item.data);
    EXPECT_EQ(paths, (std::vector<std::string>{"C:\\idx\\1", "D:\\idx\\2", "F:\\idx\\3", "H:\\idx\\4"}));
}

TEST_F(WindowsSubclient, SealedUsersFlagsAndFallbacks) {
    // make_pair turns the literals into const char pointers, which gives the list a single element
    // type.
    for (const auto& [name, value] :
         {std::make_pair("OCSUserName", "DOMAIN\\ocs"), std::make_pair("UNCPathUserName", "DOMAIN\\unc"),
          std::make_pair("UseVSSOptions", "-1"), std::make_pair("WinSystemState", "1"),
          std::make_pair("ClientVersion", "14"), std::make_pair("UseShadowCopy", "1"),
          std::make_pair("UseVSSEnabled", "0"), std::make_pair("FPolicyPrimaryClientId", "6")})
        property(601, name, value);
    Reply reply = sent(601);
    EXPECT_EQ(opened(reply, 9314), "DOMAIN\\ocs");
    // This user opens with four zero bytes before the name, while the OCS user is the bare name.
    EXPECT_EQ(opened(reply, 2401), u32(0) + "DOMAIN\\unc");
    // The property value -1 comes back widened to 64 bits, all of them set.
    EXPECT_EQ(reply.item(9606).data, u64(~0ull));
    // At client version 14 bit 0x8 is set although UseVSSEnabled is 0. Only the version changes
    // before the next check, where the bit is gone.
    EXPECT_EQ(reply.item(9055).data, u64(0x80 | 0x8));
    // A client is its id followed by its name. With no secondary client set, 9541 is a zero id and
    // no name.
    EXPECT_EQ(reply.item(9540).data, u32(6) + "beta");
    EXPECT_EQ(reply.item(9541).data, u32(0));

    // From client version 15 on the VSS setting decides bit 0x8.
    property(601, "ClientVersion", "15");
    EXPECT_EQ(sent(601).item(9055).data, u64(0x80));

    // A closed session ends the block before the OCS user.
    Reply closed = sent(601, kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(closed.items().back().id, 15904u);
}

// The whole block of a Windows subclient of a Celerra share: the FPolicy clients, the NAS port, the
// CIFS and proxy stub paths, each sealed user opened.
TEST_F(WindowsSubclient, ACelerraShareSubclientWhole) {
    for (const auto& [name, value] :
         {std::make_pair("OCSUserName", "DOMAIN\\ocs"), std::make_pair("FPolicyPrimaryClientId", "6"),
          std::make_pair("FPolicySecondaryClientId", "5"), std::make_pair("CeleraNasHTTPport", "8080"),
          std::make_pair("CeleraCIFSpath", "\\\\celerra\\share"), std::make_pair("ProxyStubPath", "\\\\proxy\\stubs")})
        property(601, name, value);
    const Reply reply = sent(601);
    EXPECT_EQ(result, 1);
    std::string text;
    // The two sealed users are printed opened, so the text compares the user and not the sealed
    // bytes.
    for (const ReplyItem& item : reply.items())
        text += std::to_string(item.id) + " " +
                (item.id == 9314 || item.id == 2401 ? "opened " + escapedBytes(opened(reply, item.id))
                                                    : escapedBytes(item.data)) +
                "\n";
    // In a raw string each backslash counts as written, and escapedBytes doubles those in the
    // data. Port 8080 is 0x1F90, shown low byte first as \x90\x1F\x00\x00. Item 16096 is empty, so
    // its line must keep the space after the id.
    EXPECT_EQ(text, R"(2014 \x00\x00\x00\x00Not Assigned
2015 \x00\x00\x00\x00Not Assigned
2390 \x01\x00\x00\x00
2391 \x01\x00\x00\x00
2392 \x01\x00\x00\x00
2393 \x01\x00\x00\x00
8524 \x00\x00\x00\x00Full Backup Time
8525 \x00\x00\x00\x00Incre Backup Time
8526 \x00\x00\x00\x00Diff Backup Time
8046 \x00\x00\x00\x00Synthetic Full Time
9313 \x00\x00\x00\x00
9529 \x00\x00\x00\x00
8554 \x00\x00\x00\x00
9568 \x00\x00\x00\x00
15904 \x00\x00\x00\x00
9314 opened DOMAIN\\ocs
2401 opened \x00\x00\x00\x00
10220 \x00\x00\x00\x00
9523 \x00\x00\x00\x00\x00\x00\x00\x00
9051 \x00\x00\x00\x00
9052 \x00\x00\x00\x00
9057 \x00\x00\x00\x00
9477 \x00\x00\x00\x00
9056 \x00\x00\x00\x00
9065 \x00\x00\x00\x00
9520 \x00\x00\x00\x00
9058 \x00\x00\x00\x00
9059 \x00\x00\x00\x00
15989 \x00\x00\x00\x00
17108 \x00\x00\x00\x00
9497 \x00\x00\x00\x00
9519 \x00\x00\x00\x00
9545 \x00\x00\x00\x00
9055 \x00\x00\x00\x00\x00\x00\x00\x00
9585 \x00\x00\x00\x00
9540 \x06\x00\x00\x00beta
9541 \x05\x00\x00\x00alpha
9542 \x90\x1F\x00\x00
9543 \\\\celerra\\share
10201 \\\\proxy\\stubs
9606 \x00\x00\x00\x00\x00\x00\x00\x00
16079 \x00\x00\x00\x00
16080 \x00\x00\x00\x00
16095 \x00\x00\x00\x00
16096 
16091 \x00\x00\x00\x00
9677 \x00\x00\x00\x00
9726 \x00\x00\x00\x00
9727 \x00\x00\x00\x00
9728 \x00\x00\x00\x00
2052 \x04\x08\x00\x00
)");
}

}  // namespace windows_subclient_test
