// The tagged-item walker over a full request body of small items, reported
// as bytes per second (aim: memory bandwidth, at least 1 GB/s).

#include "framework/MessageWalker.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void walkSmallItems(benchmark::State& state) {
    const uint32_t itemLength = static_cast<uint32_t>(state.range(0));
    std::vector<char> data(MessageInfo::kWalkedItemsSize);
    size_t at = 0;
    uint32_t count = 0;
    // An item is an 8-byte header, id then length, and its payload; the loop stops when the next
    // whole item would not fit. With a length of 4 an item takes 12 bytes.
    while (at + 8 + itemLength <= data.size()) {
        uint32_t id = 100 + count;
        std::memcpy(&data[at], &id, 4);
        std::memcpy(&data[at + 4], &itemLength, 4);
        std::memset(&data[at + 8], 'x', itemLength);
        at += 8 + itemLength;
        ++count;
    }
    std::vector<char> copy(4104);
    MessageWalker walker;
    walker.setBuffer(data.data(), data.size(), copy.data(), copy.size(), count, false);
    for (auto _ : state) {
        unsigned int id = 0, length = 0;
        uint64_t sum = 0;
        // getFirst restarts the walk in each iteration and a null item ends it; the sum keeps the
        // ids in use.
        for (char* item = walker.getFirst(&id, &length); item; item = walker.getNext(&id, &length)) sum += id;
        benchmark::DoNotOptimize(sum);
    }
    // Counts at, not data.size(): headers are included, the unused tail is not.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(at));
    state.counters["items"] = count;
}

}  // namespace

BENCHMARK(walkSmallItems)->Arg(4)->Arg(32)->Arg(256);
