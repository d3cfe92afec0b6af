// The filter entries of a subclient: its own, then those of its subclient
// policy unless its content is decoupled from the policy.

#include "entity/lookup/EntityLookupHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include "platform/entity/classes/ApplicationId.h"

namespace subclient_filters_test {

using Entries = std::vector<std::pair<uint32_t, std::string>>;

constexpr unsigned long kSubclient = 31, kPolicySubclient = 32, kMissingSubclient = 99;
constexpr int kKind = 4;

class SubclientFilters : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedSubclient(6, 33, 13, 23, "docs").id(31);
        seedSubclient(6, 33, 13, 23, "policy").id(32);
        filters(kSubclient, kKind, {"*.tmp", "C:\\cache"});
        filters(kSubclient, 5, {"other kind"});
        filters(kPolicySubclient, kKind, {"*.iso"});
    }

    static void filters(unsigned long subclient, int kind, std::initializer_list<const char*> paths) {
        SubclientConf conf(subclient);
        BackupContent content;
        for (const char* path : paths) content.addToContent(path);
        ASSERT_EQ(conf.addToFilters(kind, content), 0);
    }

    // The entries addFilter sends for subclient 31 and `kind`.
    static Entries entries(unsigned long policySubclient, int kind) {
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
            manager.begin(1011, 0, &info->socket, true);
            manager.lookupHalvornId = 2;
            manager.lookupSubclientPolicyId = policySubclient;
            SubclientConf conf(kSubclient);
            EXPECT_EQ(manager.addFilter(conf, kind), 0);
            manager.end(0);
        });
        Entries out;
        for (const ReplyItem& item : reply.items())
            if (item.id != 2052) out.push_back({item.id, item.data});
        return out;
    }

    static std::string entry(const std::string& text) {
        const uint32_t kind = kKind;
        return std::string(reinterpret_cast<const char*>(&kind), 4) + text;
    }
};

TEST_F(SubclientFilters, OwnFiltersThenThePolicysUnlessDecoupled) {
    const Entries own{{2017, entry("*.tmp")}, {2017, entry("C:\\cache")}};
    Entries withPolicy = own;
    withPolicy.push_back({15998, entry("*.iso")});
    struct Case {
        const char* name;
        unsigned long policy;
        bool decoupled;
        Entries expected;
    } cases[] = {
        {"no policy", 0, false, own},
        {"policy", kPolicySubclient, false, withPolicy},
        {"decoupled from its policy", kPolicySubclient, true, own},
        {"policy subclient that does not exist", kMissingSubclient, false, own},
    };
    for (const Case& c : cases) {
        SubclientConf conf(kSubclient);
        ASSERT_EQ(
            conf.setProperty(ApplProperty("Decouple SCP Content", ApplProperty::kText, c.decoupled ? "1" : "0", 0)), 0);
        EXPECT_EQ(entries(c.policy, kKind), c.expected) << c.name;
    }
}

TEST_F(SubclientFilters, AKindWithoutFiltersSendsNothing) { EXPECT_EQ(entries(kPolicySubclient, 18), Entries{}); }

}  // namespace subclient_filters_test
