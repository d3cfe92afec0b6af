#pragma once
// An XML list handler side by side with its raw side, the plain read of
// its rows: either the statements the handler runs, traced once with their
// values and replayed on a connection of their own (TracedStatements.h), or
// the statements a benchmark names, with the caller's rights as the list
// bodies read them. Reports both CPU times, their ratio and the handler's
// statements per entry of its reply.

#include "bench/SeededClients.h"
#include "bench/TracedStatements.h"
#include "framework/HostInterface.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace xml_list_bench {

// One call of an XML handler as `user` on the console's request value.
struct Call {
    const char* handler;
    std::string request;
    uint32_t user = seeded_clients::kAdmin;
    // What each entry of the reply starts with.
    const char* entryTag;
    // The further numbers of the handler (a dispatcher's message type).
    std::vector<unsigned long> numbers = {};
    // The caller's browser session and secure connection, for a list that seals.
    uint32_t session = 0;
    CBaseSecureSocket* connection = nullptr;
};

// Occurrences of `tag` in `xml`.
inline long long count(const std::string& xml, const char* tag) {
    long long found = 0;
    for (size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) ++found;
    return found;
}

// The handler's reply to `call` with `numbers` as its further numbers, or
// none when it fails.
inline std::optional<std::string> reply(const Call& call, const std::vector<unsigned long>& numbers) {
    MessageInfo info;
    info.userId = call.user;
    info.browserSessionId = call.session;
    info.secureSocket = call.connection;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    std::string xml = call.request;
    long result = 0;
    if (callXmlHandler(call.handler, &info, xml, result, numbers) != CallStatus::Done || result != 0) return {};
    return xml;
}
inline std::optional<std::string> reply(const Call& call) { return reply(call, call.numbers); }

// The entries of `reply` to `call`, -1 for none.
inline long long entriesOf(const Call& call, const std::optional<std::string>& reply) {
    return reply ? count(*reply, call.entryTag) : -1;
}

// The entries the handler answers, or -1 when it fails.
inline long long entries(const Call& call) { return entriesOf(call, reply(call)); }

// The handler against `raw()`, which answers the entries it read; the
// handler's reply is counted after its timed section.
template <class Raw>
void sideBySide(benchmark::State& state, const Call& call, Raw&& raw) {
    long long statements = 0, runs = 0, answered = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            seeded_clients::StatementCount counted;
            std::optional<std::string> answer = reply(call);
            statements += counted.statements();
            ++runs;
            return answer;
        },
        [&](const std::optional<std::string>& answer) { return answered = entriesOf(call, answer); }, raw);
    state.counters["statements"] = static_cast<double>(statements) / std::max(1LL, runs);
    state.counters["statements_per_entry"] = state.counters["statements"] / std::max(1LL, answered);
}

// The handler against its own statements replayed raw on the database at `path`.
inline void againstItsStatements(benchmark::State& state, const std::string& path, const Call& call) {
    long long answered = -1;
    RawStatements raw(path, tracedStatements([&] { answered = entries(call); }));
    sideBySide(state, call, [&] {
        raw.run();
        return answered;
    });
}

// The handler against `statements` (values written in) and the caller's
// rights, read raw on the database at `path`; `answered` is what the raw
// read lists.
inline void againstPlainRead(benchmark::State& state, const std::string& path, const Call& call,
                             const std::vector<std::string>& statements, long long answered) {
    RawStatements raw(path, statements);
    seeded_clients::RawRights rights(path, call.user);
    sideBySide(state, call, [&] {
        rights.readAll();
        raw.run();
        return answered;
    });
}

}  // namespace xml_list_bench
