// Streaming through the chunked reply channel to a socket that another
// thread drains, against a plain write of the same bytes.

#include "bench/DrainedSocket.h"
#include "framework/XmlMessageHandler.h"
#include "platform/net/CYulSocket.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Repeats a 58-byte element and cuts the text at the exact size, so it may end inside an element:
// 200 bytes are three whole elements and 26 bytes of a fourth. It is filler of a known length, not
// a well-formed document.
std::string xmlText(size_t size) {
    std::string element = "<Entity id=\"12345\" name=\"client-name.example\" flags=\"7\" />";
    std::string text;
    while (text.size() < size) text += element;
    text.resize(size);
    return text;
}

void BM_ChannelOneMegabyteText(benchmark::State& state) {
    DrainedSocket sink;
    const CYulSocket& socket = sink.socket();
    const std::string text = xmlText(1 << 20);
    for (auto _ : state) {
        // The channel is new in each iteration while the socket lives on, so the channel's setup
        // and end are timed along with the text.
        XmlMessageHandler channel(&socket, 1);
        channel.send(text);
        channel.end(true);
    }
    // Only the text counts as processed, not what the channel may add around it, which keeps the
    // figure comparable with the plain write.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ChannelOneMegabyteText);

void BM_ChannelThousandSmallMessages(benchmark::State& state) {
    DrainedSocket sink;
    const CYulSocket& socket = sink.socket();
    const std::string text = xmlText(200);
    for (auto _ : state) {
        XmlMessageHandler channel(&socket, 1);
        // One setup and one end are spread over 1,000 sends, so the cost per send dominates.
        for (int i = 0; i < 1000; ++i) channel.send(text);
        channel.end(true);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ChannelThousandSmallMessages);

void BM_PlainWriteOneMegabyte(benchmark::State& state) {
    DrainedSocket sink;
    const std::string text = xmlText(1 << 20);
    for (auto _ : state) sink.socket().sendAll(text.data(), text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainWriteOneMegabyte);

// A separate sendAll for each message, 200,000 bytes in an iteration, matches the send calls of
// the channel benchmark.
void BM_PlainWriteThousandSmallMessages(benchmark::State& state) {
    DrainedSocket sink;
    const std::string text = xmlText(200);
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) sink.socket().sendAll(text.data(), text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainWriteThousandSmallMessages);

}  // namespace
