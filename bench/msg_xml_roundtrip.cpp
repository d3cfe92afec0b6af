// One decode and encode of a typical request, against the raw pugixml parse
// and serialise of the same text. "ratio" is message time / pugixml time.
#include "msg/EVGui.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>

namespace {

std::string typicalRequest() {
    EVGui::ClientNameControlReq req;
    auto* header = static_cast<KzEntities::ProcessingInstructionInfo*>(req.getProcessinginstructioninfo(true));
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    header->getObjectAccessor(true, H::user)->setint64(KzEntities::UserEntityFields::id, 1);
    header->getObjectAccessor(true, H::user)->setstring(KzEntities::UserEntityFields::name, "admin");
    header->getObjectAccessor(true, H::locale)->setint64(KzEntities::LocaleEntityFields::locale, 1033);
    req.setint64(2, 2, 2);
    req.setint64(0, 3, 3);
    req.setint64(4, 4, 4);
    req.setstring("old.example.com", 5, 5);
    req.setstring("new.example.com & co", 6, 9);
    std::vector<int64_t> clients;
    for (int i = 0; i < 20; ++i) clients.push_back(1000 + i);
    req.setlistint64(clients, 8, 14);
    std::string xml;
    req.serialize(xml);
    return xml;
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void messageRoundTrip(const std::string& text, std::string& out) {
    EVGui::ClientNameControlReq req;
    if (req.unserialize(text) != 0 || req.serialize(out) != 0) std::abort();
}

void pugixmlRoundTrip(const std::string& text, std::string& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) std::abort();
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    out.swap(writer.out);
}

template <void (*RoundTrip)(const std::string&, std::string&)>
void BM_RoundTrip(benchmark::State& state) {
    const std::string text = typicalRequest();
    std::string out;
    for (auto _ : state) {
        RoundTrip(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

double secondsFor(void (*roundTrip)(const std::string&, std::string&), const std::string& text, int count) {
    std::string out;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        roundTrip(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RatioToPugixml(benchmark::State& state) {
    const std::string text = typicalRequest();
    double message = 0, raw = 0;
    for (auto _ : state) {
        message += secondsFor(messageRoundTrip, text, 200);
        raw += secondsFor(pugixmlRoundTrip, text, 200);
    }
    state.counters["ratio"] = message / raw;
}

}  // namespace

BENCHMARK(BM_RoundTrip<messageRoundTrip>)->Name("MessageDecodeEncode");
BENCHMARK(BM_RoundTrip<pugixmlRoundTrip>)->Name("PugixmlParseSerialise");
BENCHMARK(BM_RatioToPugixml);
