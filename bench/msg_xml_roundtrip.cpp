// One decode and encode of a message, against the raw pugixml parse and save
// of the same text: a typical request, and the list replies that handlers
// send, at 20 and 1,000 entities (web servers: attributes; restore clients:
// each entity with nested entities; registry keys: texts to escape and a
// password). "ratio" is message CPU time / pugixml CPU time, measured in
// interleaved blocks so that both sides see the same machine.
#include "bench/ThreadTime.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

namespace {

std::string textOf(const FkMessageBase& message) {
    std::string xml;
    message.serialize(xml);
    return xml;
}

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
    return textOf(req);
}

// A reply whose list at pos#num holds `count` entities, each set by `fill`.
template <class Reply, class Entity>
std::string listReply(int count, int pos, int num, void (*fill)(Entity&, int)) {
    std::vector<Entity> list(count);
    for (int i = 0; i < count; ++i) fill(list[i], i);
    Reply reply;
    reply.setlistobject(list, pos, num);
    return textOf(reply);
}

std::string webServers(int count) {
    namespace F = KzEntities::WebServerEntityFields;
    const FkField& field = EVGui::GetWebServerListRespFields::webServerList;
    return listReply<EVGui::GetWebServerListResp, KzEntities::WebServerEntity>(
        count, field.pos, field.num, [](KzEntities::WebServerEntity& server, int i) {
            server.setint64(F::clientId, 1000 + i);
            server.setstring(F::hostName, "webserver" + std::to_string(i) + ".example.test");
            server.setstring(F::mangledHostName, "webserver" + std::to_string(i) + "_example_test");
        });
}

// The restore clients: each a client (id, name) and its agent type, nested.
std::string restoreClients(int count) {
    namespace F = App::RestoreClientFields;
    const FkField& field = App::GetRestoreClientsRespFields::clients;
    return listReply<App::GetRestoreClientsResp, App::RestoreClient>(
        count, field.pos, field.num, [](App::RestoreClient& entry, int i) {
            FkMessageBase& client = *entry.getObjectAccessor(true, F::client);
            client.setint64(KzEntities::ClientEntityFields::clientId, 2000 + i);
            client.setstring(KzEntities::ClientEntityFields::clientName, "client-" + std::to_string(i));
            entry.getObjectAccessor(true, F::agentType)->setint64(KzEntities::AgentTypeEntityFields::appTypeId, 33);
        });
}

std::string registryKeys(int count) {
    namespace F = EVGui::RegistryKeyInfoFields;
    const FkField& field = EVGui::RegistryTaskRespFields::registryKeys;
    return listReply<EVGui::RegistryTaskResp, EVGui::RegistryKeyInfo>(
        count, field.pos, field.num, [](EVGui::RegistryKeyInfo& key, int i) {
            key.setstring(F::keyName, "nMaxStreams" + std::to_string(i));
            key.setstring(F::type, "REG_DWORD");
            key.setstring(F::value, std::to_string(i * 7));
            key.setstring(F::path, "Ostrand\\Settings <\"local\"> & more");
            key.setint64(F::deleted, 0);
            key.setpstringobject(F::protectedValue, FkProtectedText{"3f1e2a", 5});
            key.setstring(F::comment, "set by the console");
        });
}

struct StringWriter : pugi::xml_writer {
    explicit StringWriter(std::string& text) : out(text) { out.clear(); }
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    std::string& out;
};

template <class Message>
void messageRoundTrip(const std::string& text, std::string& out) {
    Message message;
    if (message.unserialize(text) != 0 || message.serialize(out) != 0) std::abort();
}

void pugixmlRoundTrip(const std::string& text, std::string& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) std::abort();
    StringWriter writer(out);
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

using RoundTrip = void (*)(const std::string&, std::string&);

struct Reply {
    const char* name;
    std::string (*make)(int);
    RoundTrip roundTrip;
};

const Reply kReplies[] = {
    {"WebServers", webServers, messageRoundTrip<EVGui::GetWebServerListResp>},
    {"RestoreClients", restoreClients, messageRoundTrip<App::GetRestoreClientsResp>},
    {"RegistryKeys", registryKeys, messageRoundTrip<EVGui::RegistryTaskResp>},
};

void timed(benchmark::State& state, const std::string& text, RoundTrip roundTrip) {
    std::string out;
    for (auto _ : state) {
        roundTrip(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

double secondsFor(RoundTrip roundTrip, const std::string& text, int count, std::string& out) {
    const double start = threadSeconds();
    for (int i = 0; i < count; ++i) {
        roundTrip(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    return threadSeconds() - start;
}

// Blocks of about half a millisecond each, message and pugixml in turn, each
// side writing into an output of its own that keeps its room (as a thread's
// answer buffer does), so that both measure their own work; the ratio is of
// their CPU times.
void ratio(benchmark::State& state, const std::string& text, RoundTrip roundTrip) {
    const int perBlock = std::max<int>(1, static_cast<int>(200000 / text.size()));
    double message = 0, raw = 0;
    std::string messageOut, rawOut;
    for (auto _ : state) {
        message += secondsFor(roundTrip, text, perBlock, messageOut);
        raw += secondsFor(pugixmlRoundTrip, text, perBlock, rawOut);
    }
    state.counters["ratio"] = message / raw;
    state.counters["bytes"] = static_cast<double>(text.size());
}

bool registerAll() {
    static const std::string request = typicalRequest();
    const RoundTrip requestRoundTrip = messageRoundTrip<EVGui::ClientNameControlReq>;
    benchmark::RegisterBenchmark("Request/MessageDecodeEncode", timed, request, requestRoundTrip);
    benchmark::RegisterBenchmark("Request/PugixmlParseSave", timed, request, pugixmlRoundTrip);
    benchmark::RegisterBenchmark("Request/Ratio", ratio, request, requestRoundTrip);
    for (const Reply& reply : kReplies) {
        // 20,000 entries free more blocks of one size than the megabyte a thread keeps.
        for (int count : {20, 1000, 20000}) {
            const std::string text = reply.make(count);
            const std::string name = std::string(reply.name) + "/" + std::to_string(count);
            benchmark::RegisterBenchmark((name + "/MessageDecodeEncode").c_str(), timed, text, reply.roundTrip);
            benchmark::RegisterBenchmark((name + "/PugixmlParseSave").c_str(), timed, text, pugixmlRoundTrip);
            benchmark::RegisterBenchmark((name + "/Ratio").c_str(), ratio, text, reply.roundTrip);
        }
    }
    return true;
}

const bool registered = registerAll();

}  // namespace
