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

#include "framework/HostInterface.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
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

// outcomeText, and a time of the run that ends a name (a data-store
// subclient's) named <time> too.
inline std::string wholeOutcome(const std::string& answer, const RowChanges& changes) {
    const std::string text = outcomeText(answer, changes);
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

class ReadsDeniedInTurn {
public:
    using Named = std::vector<std::pair<const char*, std::string>>;

    // The database as it is now is the world of the runs.
    ReadsDeniedInTurn() : m_base(DbDatabase::path()), m_world(m_base + ".world") {
        close();
        std::filesystem::copy_file(m_base, m_world, std::filesystem::copy_options::overwrite_existing);
        open(m_base);
    }
    ReadsDeniedInTurn(const ReadsDeniedInTurn&) = delete;
    ReadsDeniedInTurn& operator=(const ReadsDeniedInTurn&) = delete;

    // `request` gives its answer as text (xmlAnswerText, legacyAnswerText);
    // runs go on while a read is refused, up to `most`. Afterwards the
    // database is the world again, as a copy.
    std::string outcomes(const std::function<std::string()>& request, const Named& named = {}, int most = 600) {
        std::string lines;
        std::vector<std::string> seen;
        for (int nth = 1; nth <= most; ++nth) {
            restore();
            forgetRecords();
            const RowSnapshot before = RowSnapshot::take();
            std::string answer, table;
            {
                const DeniedRead denied(nth);
                answer = request();
                waitForHandlerThreads();
                table = denied.deniedTable();
            }
            if (table.empty()) break;
            const std::string outcome = wholeOutcome(answer, before.changesTo(RowSnapshot::take()));
            std::string name;
            for (const auto& [known, text] : named)
                if (text == outcome) name = known;
            if (name.empty()) {
                const auto at = std::find(seen.begin(), seen.end(), outcome);
                name = "outcome #" + std::to_string(at - seen.begin() + 1);
                if (at == seen.end()) {
                    seen.push_back(outcome);
                    name += "\n" + outcome;
                }
            }
            lines += std::to_string(nth) + " " + table + ": " + name + (name.back() == '\n' ? "" : "\n");
        }
        restore();
        return lines;
    }

    // A fresh copy of the world opened: a file of its own each time, so that
    // a connection a refused read left open never sees another run's rows.
    void restore() {
        close();
        const std::string copy = m_base + ".run" + std::to_string(++m_runs);
        std::filesystem::copy_file(m_world, copy, std::filesystem::copy_options::overwrite_existing);
        open(copy);
    }

private:
    // Every connection closed, this thread's too: the file holds every row.
    static void close() {
        waitForHandlerThreads();
        DbDatabase::setPath("");
        DbDatabase::closeConnections();
    }
    static void open(const std::string& path) {
        std::string error;
        ASSERT_EQ(ServerDatabase::open(path, &error), 0) << error;
    }

    std::string m_base, m_world;
    int m_runs = 0;
};
