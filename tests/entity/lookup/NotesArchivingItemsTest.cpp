// The items of a Notes archiving subclient (type 90) that the common parts of
// the subclient lookup send: its archiving options in the storage-policy
// mode and the extended-rule bit of its mining flags.

#include "entity/lookup/EntityLookupHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include "entity/browse/BrowseRecords.h"

namespace notes_archiving_items_test {

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string u64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }

constexpr unsigned long kSubclient = 401;

class NotesArchivingItems : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (90, 'Notes Archiver', 'Notes Archiver')");
        seedAgent(5, 90);
        seedInstance(91, "notes");
        seedBackupSet(92, "archive").status(8);
        seedSubclient(5, 90, 91, 92, "mail").id(401);
    }

    static void property(const std::string& name, const std::string& value) {
        Subclient subclient(kSubclient);
        ASSERT_EQ(subclient.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0);
    }
};

TEST_F(NotesArchivingItems, OptionsInTheStoragePolicyMode) {
    property("BackupOptions", std::to_string(0x100000005LL));
    property("BackfillCutoffDate", "1700000000");
    Reply reply = request("onMsgGetSubClients", {0, 0, 5, 90, 91, 92, 0, 0, 0, 0}, kAdmin, kOpenSession, kEntriesOnly,
                          [](MessageInfo& info) { info.lookupOptions[2] = 1; });
    EXPECT_EQ(reply.item(9284).data, u32(5) + u32(1700000000));  // the low 32 bits of the options
}

TEST_F(NotesArchivingItems, ExtendedRuleBitOfTheMiningFlags) {
    for (const auto& [rules, bit] : {std::make_pair("64", 0x10000000ull), std::make_pair("128", 0ull)}) {
        property("DMExtRuleFlag", rules);
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
            manager.begin(1011, 0, &info->socket, true);
            Subclient subclient(kSubclient);
            ASSERT_EQ(subclient.lookup(), 0);
            manager.getMiningApplicationInfo(&subclient, 2, 90, false);
            manager.end(0);
        });
        EXPECT_EQ(reply.item(9523).data, u64(bit)) << rules;
    }
}

}  // namespace notes_archiving_items_test
