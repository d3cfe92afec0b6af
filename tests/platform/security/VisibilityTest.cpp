// What the console's lists show a user: the see bits of a node and its
// visibility through grants on it, above it or below it.

#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvSecurityCheck.h"
#include "tests/support/RightsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace visibility_test {

class Visibility : public RightsFixture {
protected:
    EvVisibilityCheck check{0};
};

TEST_F(Visibility, SeeBitsComeFromTheGrantsThatCoverTheNode) {
    unsigned long long see = 0, see2 = 0;
    // alice: permission 2 on client 5, capability 128 (bit 7) Halvorn-wide.
    EXPECT_TRUE(check.canUserSeeJOvNode(10, see, see2, 2, 5, 33, 0, 0, 0));
    EXPECT_EQ(see, 0x84u);
    EXPECT_TRUE(check.canUserSeeJOvNode(10, see, see2, 2, 6, 0, 0, 0, 0));
    EXPECT_EQ(see, 0x80u);
    // erin: permissions 31 and 175 on backup set 40 of client 20, agent 1030.
    EXPECT_TRUE(check.canUserSeeJOvNode(14, see, see2, 2, 20, 1030, 1, 40, 0));
    EXPECT_EQ(see, 1ull << 31);
    EXPECT_EQ(see2, 0u);  // 175 is beyond the two bit sets
    // The way down to a grant is visible, without its bits.
    EXPECT_TRUE(check.canUserSeeJOvNode(14, see, see2, 2, 20, 0, 0, 0, 0));
    EXPECT_TRUE(check.canSeeClient(14, 20));
    EXPECT_FALSE(check.canSeejOv(14, 20, 33));
}

TEST_F(Visibility, HidingAndTheAdministrators) {
    EXPECT_FALSE(check.isHideEnabled(1));
    EXPECT_FALSE(check.isHideEnabled(15));  // a group with all capabilities
    EXPECT_TRUE(check.isHideEnabled(10));
    EXPECT_TRUE(check.isHideEnabled(11));  // disabled
    EXPECT_TRUE(check.canSeeBackupSet(1, 99, 33, 1, 7));
    EXPECT_FALSE(check.canSeeClient(11, 5));  // a disabled user sees nothing
    EXPECT_FALSE(check.canSeeClient(16, 5));  // a user without grants
    EXPECT_TRUE(check.canSeeClient(13, 7));   // the owner of client 7
    EXPECT_FALSE(check.canSeeClient(13, 8));
    unsigned long long see = 0, see2 = 0;
    EXPECT_TRUE(check.canUserSeeNonJOvNode(13, see, see2, 2, 2018, 2));  // owns a client of the Halvorn
    EXPECT_FALSE(check.canUserSeeNonJOvNode(13, see, see2, 2, 9999, 2));
    EXPECT_TRUE(check.canUserSeeNonJOvNode(1, see, see2, 2, 9999, 2));  // other kinds: administrators only
    EXPECT_EQ(see, ~0ull);
    // An id beyond 32 bits is nobody, not the administrator its low bits name.
    EXPECT_FALSE(check.canUserSeeNonJOvNode((1ul << 32) + 1, see, see2, 2, 9999, 2));
    EXPECT_EQ(see, 0u);
    EXPECT_FALSE(check.canSeeClient((1ul << 32) + 1, 5));
}

TEST_F(Visibility, CapabilityBitsOfAnOperation) {
    unsigned long long bits = 0;
    EXPECT_EQ(check.GetCapabilityBitsToLook(3, 0, 0x5, 0, bits), 1u);
    EXPECT_EQ(check.GetCapabilityBitsToLook(1, 3, ~0ull, 0, bits), 0x1004u);
    EXPECT_EQ(check.GetCapabilityBitsToLook(2, 0, 0x5, 0, bits), 0u);
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(check.GetCapabilityBitsToLook(0, 0, ~0ull, 0, bits), 0u);
}

// The clients a list reads for a user are exactly those the user sees one by one.
TEST_F(Visibility, TheClientsInViewAreThoseSeenOneByOne) {
    std::vector<long long> candidates = {-1, 0, 4294967295LL};
    for (long long id = 1; id <= 25; ++id) candidates.push_back(id);
    for (long long user : {1, 10, 11, 12, 13, 14, 15, 16, 17, 99}) {
        EvCallerFacts facts(nullptr, user);
        bool all = false;
        std::vector<long long> inView;
        std::string error;
        ASSERT_EQ(evClientsInView(facts, &all, &inView, &error), 0) << error;
        for (long long client : candidates) {
            bool seen = false;
            ASSERT_EQ(evSeesClient(facts, client, &seen, &error), 0) << error;
            const bool listed = all || std::binary_search(inView.begin(), inView.end(), client);
            EXPECT_EQ(listed, seen) << "user " << user << ", client " << client;
        }
    }
}

}  // namespace visibility_test
