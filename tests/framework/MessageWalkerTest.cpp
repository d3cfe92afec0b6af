/*
 * Exercises MessageWalker over item lists in memory, where an item is a four-byte id, a four-byte
 * length and its data. setBuffer binds the list, an optional copy buffer, the item limit and the
 * byte-order flag; getFirst and getNext then step through the items. A null result can mean the
 * end of the walk or an item that was refused, and refusedItem tells the two apart.
 */
#include "framework/MessageWalker.h"
#include "tests/support/Envelope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace message_walker_test {

// Keeps the list and the copy buffer alive beside the walker, which works on raw pointers into
// both. A copied Walk would have a walker still bound to the buffers of the first one.
struct Walk {
    std::string data;
    std::vector<char> copy;
    MessageWalker walker;

    // A dataLength of 0 stands for the real size of the list; another value is passed on as it is,
    // to cut the list short. A capacity of 0 passes a null copy buffer.
    Walk(const RequestItems& items, size_t capacity, unsigned long limit, unsigned long dataLength = 0)
        : data(items.bytes()), copy(capacity, 'Z') {
        walker.setBuffer(data.data(), dataLength ? dataLength : data.size(), capacity ? copy.data() : nullptr, capacity,
                         limit, false);
    }
};

TEST(MessageWalker, ReadsItemsUpToTheItemLimit) {
    Walk w(RequestItems().add(7, "abc", 3).u32(2052, 2052), 4104, 2);
    unsigned int id = 0, length = 0;
    char* first = w.walker.getFirst(&id, &length);
    ASSERT_EQ(first, w.copy.data());
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(length, 3u);
    EXPECT_STREQ(first, "abc");
    ASSERT_NE(w.walker.getNext(&id, &length), nullptr);
    EXPECT_EQ(id, 2052u);
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(w.walker.getNext(&id, &length), nullptr);
    // getFirst restarts the walk and the count.
    EXPECT_NE(w.walker.getFirst(nullptr, nullptr), nullptr);
}

TEST(MessageWalker, RefusesWhatDoesNotFit) {
    // Room alone does not bring a NUL: 4103 bytes in a buffer of 4104 get one in the last byte,
    // while 5000 bytes in 8208 leave 3208 free and still get none.
    struct Case {
        const char* name;
        uint32_t itemLength;
        size_t capacity;
        unsigned long limit;
        bool returned;
        bool terminated;
    } cases[] = {
        {"limit 0", 3, 4104, 0, false, false},
        {"4103 bytes get a NUL", 4103, 4104, 1, true, true},
        {"4104 bytes fill the buffer, no NUL", 4104, 4104, 1, true, false},
        {"5000 bytes exceed the buffer", 5000, 4104, 1, false, false},
        {"5000 bytes in a larger buffer, no NUL", 5000, 8208, 1, true, false},
        {"a 10-byte item fills a 10-byte buffer, no NUL past it", 10, 10, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string payload(c.itemLength, 'q');
        Walk w(RequestItems().add(1, payload.data(), c.itemLength), c.capacity + 1, c.limit);
        // Capacity passed is c.capacity; the extra byte catches writes past it.
        w.walker.setBuffer(w.data.data(), w.data.size(), w.copy.data(), c.capacity, c.limit, false);
        // Stale bytes, as an earlier item would leave them.
        std::memset(w.copy.data(), 'Z', c.capacity);
        w.copy[c.capacity] = 'G';
        char* got = w.walker.getFirst(nullptr, nullptr);
        EXPECT_EQ(got != nullptr, c.returned);
        EXPECT_EQ(w.copy[c.capacity], 'G') << "wrote past the copy buffer";
        // An item as long as the buffer has its end at the guard byte, where the check above
        // already shows that no NUL was written. Looking there again would read 'G', or run past
        // the vector for a longer item.
        if (got && c.itemLength < c.capacity) {
            EXPECT_EQ(got[c.itemLength] == '\0', c.terminated);
        }
    }
}

TEST(MessageWalker, NeverReadsPastTheData) {
    // A header claiming more bytes than are present, and a length of 0xFFFFFFFF.
    for (uint32_t claimed : {100u, 0xFFFFFFFFu}) {
        std::string data;
        RequestItems items;
        items.add(9, "xy", 2);
        data = items.bytes();
        // The length sits at offset 4, behind the id. Adding the eight header bytes to 0xFFFFFFFF
        // in 32 bits would wrap to 7 and seem to fit, so the second value covers a bounds check
        // that overflows.
        std::memcpy(&data[4], &claimed, 4);
        std::vector<char> copy(4104, 'Z');
        MessageWalker walker;
        walker.setBuffer(data.data(), data.size(), copy.data(), copy.size(), 5, false);
        EXPECT_EQ(walker.getFirst(nullptr, nullptr), nullptr);
        // The buffer started as 'Z' throughout, so a NUL here means the walker cleared the first
        // byte and left no part of the item behind.
        EXPECT_EQ(copy[0], '\0') << "copied a truncated item";
    }
    // More items announced than present; a data length cutting a header.
    Walk counted(RequestItems().u32(1, 1), 4104, 50);
    EXPECT_NE(counted.walker.getFirst(nullptr, nullptr), nullptr);
    EXPECT_EQ(counted.walker.getNext(nullptr, nullptr), nullptr);
    // Seven bytes are one short of the eight-byte header.
    Walk cut(RequestItems().u32(1, 1), 4104, 1, 7);
    EXPECT_EQ(cut.walker.getFirst(nullptr, nullptr), nullptr);
}

TEST(MessageWalker, WithoutCopyBufferPointsIntoTheList) {
    RequestItems items;
    items.add(3, "hello", 5);
    std::string data = items.bytes();
    MessageWalker walker;
    EXPECT_EQ(walker.getFirst(nullptr, nullptr), nullptr) << "an unbound walker reads nothing";
    walker.setBuffer(data.data(), data.size(), nullptr, 4104, 1, false);
    unsigned int length = 0;
    char* got = walker.getFirst(nullptr, &length);
    // The data starts behind the eight-byte header, inside the caller's own list.
    EXPECT_EQ(got, data.data() + 8);
    EXPECT_EQ(length, 5u);
}

TEST(MessageWalker, ConvertsFromNetworkByteOrder) {
    // Big-endian bytes spelled out by hand: 0x0804 is 2052, followed by a length of 2.
    const unsigned char data[] = {0, 0, 0x08, 0x04, 0, 0, 0, 2, 'o', 'k'};
    std::vector<char> copy(4104);
    MessageWalker walker;
    walker.setBuffer(reinterpret_cast<char*>(const_cast<unsigned char*>(data)), sizeof data, copy.data(), copy.size(),
                     1, true);
    unsigned int id = 0, length = 0;
    ASSERT_NE(walker.getFirst(&id, &length), nullptr);
    EXPECT_EQ(id, 2052u);
    EXPECT_EQ(length, 2u);
    EXPECT_STREQ(copy.data(), "ok");
}

TEST(MessageWalker, FindsItemsAndTheLargestSize) {
    std::string big(5000, 'b');
    RequestItems items;
    items.add(1, std::string(10, 'a').data(), 10).add(2, big.data(), 5000).add(1, "xx", 2).add(4, "tail", 4);
    Walk w(items, 4104, items.count());
    unsigned int maxLength = 0;
    w.walker.findMaxItemSizeInBuffer(nullptr, maxLength);
    EXPECT_EQ(maxLength, 5000u);

    // Both items carry id 5, so a length of 5 and the text "first" show that the earlier one wins.
    Walk finder(RequestItems().add(5, "first", 5).add(5, "second", 6), 4104, 2);
    unsigned int length = 0;
    EXPECT_TRUE(finder.walker.findItemInBuffer(5, nullptr, length));
    EXPECT_EQ(length, 5u);
    EXPECT_STREQ(finder.copy.data(), "first");
    EXPECT_FALSE(finder.walker.findItemInBuffer(77, nullptr, length));
}

TEST(MessageWalker, TellsAnItemThatDoesNotFitFromTheEnd) {
    const std::string big(5000, 'b');
    struct Case {
        const char* name;
        RequestItems items;
        unsigned long limit;
        uint32_t claimedLength;  // written over the second item's length when not 0
        bool refused;
    } cases[] = {
        {"the item limit", RequestItems().u32(1, 1).u32(2, 2), 1, 0, false},
        {"the end of the data", RequestItems().u32(1, 1), 5, 0, false},
        {"longer than the copy buffer", RequestItems().u32(1, 1).add(2, big.data(), 5000), 2, 0, true},
        {"past the data", RequestItems().u32(1, 1).u32(2, 2), 2, 100, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Walk w(c.items, 4104, c.limit);
        // The first item takes 8 + 4 = 12 bytes and the second one's id another 4, which puts its
        // length at offset 16.
        if (c.claimedLength) std::memcpy(&w.data[16], &c.claimedLength, 4);
        unsigned int id = 0, length = 0;
        ASSERT_NE(w.walker.getFirst(&id, &length), nullptr);
        EXPECT_FALSE(w.walker.refusedItem());
        EXPECT_EQ(w.walker.getNext(&id, &length), nullptr);
        EXPECT_EQ(w.walker.refusedItem(), c.refused);
        // The id is filled in even though the item is refused, so a caller can tell which item it
        // was.
        if (c.refused) {
            EXPECT_EQ(id, 2u);
        }
    }
}

}  // namespace message_walker_test
