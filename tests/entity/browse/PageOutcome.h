#pragma once
// A property page's whole outcome for the browse tests: the items sealed for
// the console's connection are random bytes, so each is shown opened, as
// "sealed(" + its plain text + ")".

#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"

#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/entity/classes/EntityClasses.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// `reply` with every item that opens on `secure` replaced by its plain text.
inline Reply withSealedOpened(Reply reply, const CBaseSecureSocket& secure) {
    for (ReplyFrame& frame : reply.frames)
        for (ReplyItem& item : frame.items) {
            std::vector<unsigned char> plain;
            if (item.data.size() >= CBaseSecureSocket::kOverhead &&
                secure.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain))
                item.data = "sealed(" + std::string(plain.begin(), plain.end()) + ")";
        }
    return reply;
}

// The outcome of a legacy page run since `before`, its sealed items opened.
inline std::string pageOutcomeText(long result, const Reply& reply, const CBaseSecureSocket& secure,
                                   const RowSnapshot& before) {
    return outcomeText(legacyAnswerText(result, withSealedOpened(reply, secure)),
                       before.changesTo(RowSnapshot::take()));
}

// The items that `add` (a helper of the lookups) sends alone, in one frame
// of type 1011, with the rows and records of its run.
inline std::string helperItemsOutcome(const std::function<void(WholeApp&, MessageInfo*)>& add) {
    const RowSnapshot before = RowSnapshot::take();
    Envelope env;
    const Reply reply = env.run([&](MessageInfo* info) {
        WholeApp whole;
        EntityLookupHandlers& frame = EntityLookupHandlers::of(whole.app());
        frame.begin(1011, 0, &info->socket, true);
        add(whole, info);
        frame.end(0);
    });
    return outcomeText(legacyAnswerText(1, reply), before.changesTo(RowSnapshot::take()));
}

// `request` (a page request that leaves its result in `result`) run whole,
// then with each of its reads denied in turn: its whole outcome under 0, and
// how each run with a read denied differs from it, under the read's number.
template <class Request>
std::map<int, std::string> readsDeniedInTurn(const Request& request, const long& result,
                                             const CBaseSecureSocket& secure) {
    const AnswerText answer = [&] {
        const Reply reply = request();  // sets `result`
        return legacyAnswerText(result, withSealedOpened(reply, secure));
    };
    const DeniedRun whole = runWithReadDenied(0, answer);
    std::map<int, std::string> differences{{0, whole.outcome}};
    for (int nth = 1; nth <= whole.reads; ++nth)
        differences[nth] = linesChanged(whole.outcome, runWithReadDenied(nth, answer).outcome);
    return differences;
}

// How `outcome` changes once `store` has run.
inline std::string changedBy(const std::function<void()>& store, const std::function<std::string()>& outcome) {
    const std::string before = outcome();
    store();
    return linesChanged(before, outcome());
}

// How a page's outcome changes with each of the instance's `flags` stored on
// ("1") alone, every flag stored off ("0") otherwise.
inline std::vector<std::string> eachFlagOnAlone(unsigned long instanceId, std::initializer_list<const char*> flags,
                                                const std::function<std::string()>& outcome) {
    Instance instance(instanceId);
    const auto store = [&](const char* name, const char* value) {
        EXPECT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    };
    for (const char* name : flags) store(name, "0");
    const std::string off = outcome();
    std::vector<std::string> changes;
    for (const char* name : flags) {
        store(name, "1");
        changes.push_back(linesChanged(off, outcome()));
        store(name, "0");
    }
    return changes;
}
