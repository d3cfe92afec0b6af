// The host table states each legacy handler's kind and reply code as the
// descriptor its frame runs with: every legacy handler is run on an empty
// request under a frame trace and compared with its entry.

#include "framework/EvAppMgr.h"
#include "framework/FrameTrace.h"
#include "framework/HandlerTable.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace handler_descriptors_test {

const char* roleName(HandlerRole role) { return role == HandlerRole::Lookup ? "lookup" : "legacy"; }

struct Check {
    std::vector<std::string> disagreements;  // one line per entry that differs from its frame
    size_t ran = 0;                          // entries whose handler ran a frame
    std::vector<std::string> describedWithoutFrame;
};

// Runs the legacy handler of each entry (client replies aside: their code is
// the reply they answer) on an empty request.
Check check(const std::vector<HandlerEntry>& entries) {
    Check result;
    for (const HandlerEntry& entry : entries) {
        if (!entry.legacy || entry.role == HandlerRole::ClientReply) continue;
        FrameTrace trace;
        Envelope envelope;
        envelope->userId = 1;
        envelope.run([&](MessageInfo* info) {
            EvAppMgr manager;
            const std::vector<unsigned long> numbers(entry.numbers + 1, 0);
            entry.legacy(manager, info, numbers.data());
        });
        if (!trace.ran()) {
            if (entry.replyCode != 0) result.describedWithoutFrame.push_back(entry.name);
            continue;
        }
        ++result.ran;
        if (trace.role() != entry.role || trace.replyCode() != entry.replyCode)
            result.disagreements.push_back(std::string(entry.name) + ": the table states " + roleName(entry.role) +
                                           " " + std::to_string(entry.replyCode) + ", its frame runs " +
                                           roleName(trace.role()) + " " + std::to_string(trace.replyCode()));
    }
    return result;
}

class HandlerDescriptorsTest : public ServerDbTest {};

TEST_F(HandlerDescriptorsTest, EveryLegacyHandlerRunsTheDescriptorTheTableStates) {
    const Check result = check(std::vector<HandlerEntry>(kHandlerTable, kHandlerTable + kHandlerCount));
    EXPECT_EQ(result.disagreements, std::vector<std::string>{});
    EXPECT_EQ(result.describedWithoutFrame, std::vector<std::string>{});
    EXPECT_GT(result.ran, 0u);
}

// A table entry planted with another reply code or kind than its descriptor
// is named.
TEST_F(HandlerDescriptorsTest, APlantedEntryThatDiffersFromItsDescriptorIsNamed) {
    HandlerEntry statusReply = *findHandler("OnMsgSybaseBrowse");
    statusReply.replyCode = 0;
    HandlerEntry lookup = *findHandler("onMsgGetHalvorns");
    lookup.role = HandlerRole::Lookup;
    const Check result = check({statusReply, lookup});
    EXPECT_EQ(result.disagreements,
              (std::vector<std::string>{"OnMsgSybaseBrowse: the table states legacy 0, its frame runs legacy 180",
                                        "onMsgGetHalvorns: the table states lookup 1012, its frame runs legacy 1012"}));
}

}  // namespace handler_descriptors_test
