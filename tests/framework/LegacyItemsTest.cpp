/*
 * Checks the bytes that LegacyItems puts into a reply. The helper written() runs a callback
 * against a fresh envelope, between the begin and the end of one event, and hands back the reply's
 * items for comparison. Records are expected as a four-byte number followed by text, while the end
 * item is expected to repeat the start of what the scratch held last, so the order of calls before
 * it decides its data.
 */
#include "framework/LegacyItems.h"

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "platform/net/EvReturnData.h"
#include "tests/support/Envelope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace legacy_items_test {

// Copies the value's own bytes in host order, so on a little-endian machine number(9) is 09 00 00
// 00.
std::string number(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// The items one writer of scratch size `scratchSize` sends.
std::vector<ReplyItem> written(size_t scratchSize, const std::function<void(LegacyItems&)>& write) {
    Envelope env;
    Reply reply = env.run([&](MessageInfo* info) {
        EvReturnData out;
        out.begin(1, 0, &info->socket, true);
        LegacyItems items(out, scratchSize);
        write(items);
        out.end(0);
    });
    return reply.items();
}

TEST(LegacyItems, RecordsAreTheNumberAndTheTextCutToTheScratch) {
    const std::string accented = "ab\xC3\xA9z";  // "abéz": the é takes two bytes
    // With a scratch of 10, four bytes go to the number and one is kept for the NUL even when none
    // is sent, so "abcdefgh" is cut to "abcde". With a scratch of 8, three bytes remain; they
    // would end inside the two-byte é, so the text stops at "ab".
    struct Case {
        const char* name;
        size_t scratchSize;
        bool terminated;
        std::string text, expected;
    } cases[] = {
        {"plain", 2048, false, "path", number(9) + "path"},
        {"terminated", 2048, true, "path", number(9) + std::string("path\0", 5)},
        {"empty", 2048, true, "", number(9) + std::string("\0", 1)},
        {"cut to the scratch less the number and the NUL", 10, false, "abcdefgh", number(9) + "abcde"},
        {"cut between two characters", 8, true, accented, number(9) + std::string("ab\0", 3)},
    };
    for (const Case& c : cases) {
        const std::vector<ReplyItem> items = written(c.scratchSize, [&](LegacyItems& out) {
            c.terminated ? out.addTerminatedRecord(Item::Filter, 9, c.text) : out.addRecord(Item::Filter, 9, c.text);
        });
        ASSERT_EQ(items.size(), 1u) << c.name;
        EXPECT_EQ(items[0].id, itemId(Item::Filter)) << c.name;
        EXPECT_EQ(items[0].data, c.expected) << c.name;
    }
}

TEST(LegacyItems, TheEndFromTheScratchCarriesTheFirstBytesOfTheLastRecordOrText) {
    struct Case {
        const char* name;
        std::function<void(LegacyItems&)> before;
        std::string expected;
    } cases[] = {
        {"nothing written", [](LegacyItems&) {}, number(0)},
        {"a record", [](LegacyItems& out) { out.addRecord(Item::Filter, 31, "long text"); }, number(31)},
        {"the last of two records",
         [](LegacyItems& out) {
             out.addTerminatedRecord(Item::Filter, 31, "a");
             out.addRecord(Item::Filter, 45, "b");
         },
         number(45)},
        {"a text after a record",
         [](LegacyItems& out) {
             out.addRecord(Item::Filter, 31, "a");
             out.scratchText("guid-text");
         },
         "guid"},
        {"a short text, zero-padded",
         [](LegacyItems& out) {
             // The number has all its bits set, so a byte that the two-character text left
             // uncleared would show up as 0xFF in the end item.
             out.addRecord(Item::Filter, 0xFFFFFFFF, "a");
             out.scratchText("ab");
         },
         std::string("ab\0\0", 4)},
    };
    for (const Case& c : cases) {
        const std::vector<ReplyItem> items = written(LegacyItems::kScratchSize, [&](LegacyItems& out) {
            c.before(out);
            out.addEndFromScratch();
        });
        ASSERT_FALSE(items.empty()) << c.name;
        EXPECT_EQ(items.back().id, itemId(Item::End)) << c.name;
        EXPECT_EQ(items.back().data, c.expected) << c.name;
    }
}

}  // namespace legacy_items_test
