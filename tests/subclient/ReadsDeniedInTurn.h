#pragma once
// A request run once per read it makes, that read refused, each run on a
// fresh copy of the database as it was when the runs began, its whole
// outcome (answer, changed rows, records) compared:
//
//   ReadsDeniedInTurn runs;
//   EXPECT_EQ(runs.outcomes([&] { return answerText(send(items)); }, {{"refused", kRefused}}), R"(1 UMUsers: refused
//   ...)");
//
// One line per refused read: its number, the table it read and the name of
// the outcome it gave: one of those named, or "outcome #N", numbered by first
// appearance, which that first line follows whole.

#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// A legacy handler's answer as text, a reply item that reads as a time of the
// run that time alone, not also its bytes.
inline std::string answerText(const LegacyAnswer& answer) {
    static const std::regex timeItem(R"((\n  \d+ \w+: )[^\n]* \(<time>\)\n)");
    return std::regex_replace(withStableNames(legacyAnswerText(answer.result, answer.reply)), timeItem, "$1<time>\n");
}

// outcomeText with the read a run was refused named alike in its error
// lines ("access to <read> is prohibited"), so that runs failing alike at
// the reads of one step read alike.
inline std::string outcomeWithLog(const std::string& answer, const RowChanges& changes) {
    const std::string text = outcomeText(answer, changes);
    const size_t log = text.find("\nlog:\n");
    if (log == std::string::npos) return text;
    static const std::regex denied(R"(access to [\w$.]+ is prohibited)");
    return text.substr(0, log) + std::regex_replace(text.substr(log), denied, "access to <read> is prohibited");
}

// outcomeWithLog, and a time of the run that ends a name (a data-store
// subclient's) named <time> too.
inline std::string wholeOutcome(const std::string& answer, const RowChanges& changes) {
    const std::string text = outcomeWithLog(answer, changes);
    static const std::regex name(R"(_(\d{10})\b)");
    const long long now = static_cast<long long>(std::time(nullptr));
    std::string stable;
    auto from = text.cbegin();
    for (std::sregex_iterator at(text.begin(), text.end(), name), end; at != end; ++at) {
        const long long value = std::stoll((*at)[1].str());
        stable.append(from, (*at)[0].first);
        stable += value > now - 366 * 86400 && value < now + 366 * 86400 ? std::string("_<time>") : (*at)[0].str();
        from = (*at)[0].second;
    }
    return stable.append(from, text.cend());
}

// The answer of `run` and its whole outcome (wholeOutcome).
inline std::pair<LegacyAnswer, std::string> whole(const std::function<LegacyAnswer()>& run) {
    const RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = run();
    std::string outcome = wholeOutcome(answerText(answer), before.changesTo(RowSnapshot::take()));
    return {std::move(answer), std::move(outcome)};
}

class ReadsDeniedInTurn {
public:
    using Named = std::vector<std::pair<const char*, std::string>>;

    // `request` gives its answer as text (xmlAnswerText, legacyAnswerText);
    // runs go on while a read is refused, up to `most`, each on a fresh copy
    // of the database as it was when this was made. Afterwards the database
    // is that world again, as a copy.
    std::string outcomes(const std::function<std::string()>& request, const Named& named = {}, int most = 600) {
        std::string lines;
        std::vector<std::string> seen;
        for (int nth = 1; nth <= most; ++nth) {
            m_world.fresh();
            forgetRecords();
            const DeniedRun run = runWithReadDenied(nth, request, wholeOutcome);
            if (run.table.empty()) break;
            std::string name;
            for (const auto& [known, text] : named)
                if (text == run.outcome) name = known;
            if (name.empty()) {
                const auto at = std::find(seen.begin(), seen.end(), run.outcome);
                name = "outcome #" + std::to_string(at - seen.begin() + 1);
                if (at == seen.end()) {
                    seen.push_back(run.outcome);
                    name += "\n" + run.outcome;
                }
            }
            lines += std::to_string(nth) + " " + run.table + ": " + name + (name.back() == '\n' ? "" : "\n");
        }
        m_world.fresh();
        return lines;
    }

private:
    WorldCopies m_world;
};
