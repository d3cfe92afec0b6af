// The tagged-item walker on arbitrary bytes, with copy buffers of several
// sizes: every read stays inside the data and the copy buffer.

#include "framework/MessageWalker.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const unsigned long capacities[] = {1, 16, 4103, 4104, 8208};
    const unsigned long capacity = capacities[data[0] % 5];
    const unsigned long limit = data[1];
    std::vector<char> items(data + 2, data + size);
    std::vector<char> copy(capacity);
    MessageWalker walker;
    walker.setBuffer(items.data(), items.size(), copy.data(), copy.size(), limit, data[0] & 0x80);
    unsigned int id = 0, length = 0;
    for (char* item = walker.getFirst(&id, &length); item; item = walker.getNext(&id, &length))
        if (length) (void)std::memchr(item, 0, length);
    unsigned int maxLength = 0;
    walker.findMaxItemSizeInBuffer(nullptr, maxLength);
    walker.findItemInBuffer(2052, nullptr, length);
    return 0;
}
