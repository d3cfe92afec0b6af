#pragma once
// A deletion run on fresh copies of the thread's server database, whole and
// then with each of its reads denied in turn (tests/support/ReadFaults.h),
// each run's whole outcome kept: a deletion changes the world it reads, so
// every run starts from the world as it was.

#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"

#include <map>
#include <string>
#include <type_traits>

// `request` (a legacy or an XML request, its answer) run whole: its outcome under 0;
// then with its nth read denied: how that run's outcome differs from the
// whole one (linesChanged), under n.
template <class Request>
std::map<int, std::string> deletionReadsDeniedInTurn(const Request& request) {
    const AnswerText answer = [&] {
        const auto reply = request();
        if constexpr (std::is_same_v<decltype(reply), const XmlAnswer>)
            return xmlAnswerText(reply.result, reply.xml);
        else
            return legacyAnswerText(reply.result, reply.reply);
    };
    WorldCopies world;
    const DeniedRun whole = world.run(0, answer);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, world.run(nth, answer).outcome);
    return outcomes;
}
