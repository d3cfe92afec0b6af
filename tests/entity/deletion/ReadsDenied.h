#pragma once
// A deletion run on fresh copies of the thread's server database, whole and
// then with each of its reads denied in turn (tests/support/ReadFaults.h) or
// each of its writes refused in turn (tests/support/WriteFaults.h), each
// run's whole outcome kept: a deletion changes the world it reads, so every
// run starts from the world as it was.

#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/WriteFaults.h"

#include <map>
#include <string>
#include <type_traits>

// The answer of `request` (a legacy or an XML request) as text.
template <class Request>
AnswerText answerTextOf(const Request& request) {
    return [&request] {
        const auto reply = request();
        if constexpr (std::is_same_v<decltype(reply), const XmlAnswer>)
            return xmlAnswerText(reply.result, reply.xml);
        else
            return legacyAnswerText(reply.result, reply.reply);
    };
}

// `answer` run whole on a fresh copy of `world`: its outcome under 0; then
// with its nth read denied: how that run's outcome differs from the whole
// one (linesChanged), under n. Each outcome by `outcome` (outcomeText keeps
// the error lines).
inline std::map<int, std::string> readsDeniedInTurnOn(WorldCopies& world, const AnswerText& answer,
                                                      const OutcomeOf& outcome = outcomeWithoutLogText) {
    const DeniedRun whole = world.run(0, answer, outcome);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, world.run(nth, answer, outcome).outcome);
    return outcomes;
}

// The same with its nth write refused (of any table but the records), each
// outcome by `outcome` (by default without its error lines).
inline std::map<int, std::string> writesRefusedInTurnOn(WorldCopies& world, const AnswerText& answer,
                                                        const OutcomeOf& outcome = outcomeWithoutLogText) {
    const auto run = [&](int nth, int* writes) {
        world.fresh();
        const RowSnapshot before = RowSnapshot::take();
        std::string text;
        {
            const FailingWrite failing("", nth);
            text = answer();
            if (writes) *writes = failing.writes();
        }
        return outcome(text, before.changesTo(RowSnapshot::take()));
    };
    int writes = 0;
    const std::string whole = run(1 << 30, &writes);
    std::map<int, std::string> outcomes{{0, whole}};
    for (int nth = 1; nth <= writes; ++nth) outcomes[nth] = linesChanged(whole, run(nth, nullptr));
    return outcomes;
}

// `request` (a legacy or an XML request, its answer) with each of its reads denied in turn.
template <class Request>
std::map<int, std::string> deletionReadsDeniedInTurn(const Request& request,
                                                     const OutcomeOf& outcome = outcomeWithoutLogText) {
    WorldCopies world;
    return readsDeniedInTurnOn(world, answerTextOf(request), outcome);
}

// `request` with each of its writes refused in turn.
template <class Request>
std::map<int, std::string> deletionWritesRefusedInTurn(const Request& request,
                                                       const OutcomeOf& outcome = outcomeWithoutLogText) {
    WorldCopies world;
    return writesRefusedInTurnOn(world, answerTextOf(request), outcome);
}
