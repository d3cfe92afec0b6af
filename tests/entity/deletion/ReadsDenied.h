#pragma once
// A deletion run on fresh copies of the thread's server database, whole and
// then with each of its reads denied in turn (tests/support/ReadFaults.h),
// each run's whole outcome kept: a deletion changes the world it reads, so
// every run starts from the world as it was.

#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/thread/KzThread.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

// `request` (a legacy or an XML request, its answer) run whole: its outcome under 0;
// then with its nth read denied: how that run's outcome differs from the
// whole one (linesChanged), under n.
template <class Request>
std::map<int, std::string> deletionReadsDeniedInTurn(const Request& request) {
    static int sets = 0;
    const std::string original = DbDatabase::path(), world = original + ".reads" + std::to_string(++sets);
    std::string error;
    EXPECT_EQ(dbExecute(nullptr, "VACUUM INTO ?1", {world}, &error), 0) << error;
    const auto open = [](const std::string& path) {
        std::string failure;
        EXPECT_EQ(ServerDatabase::open(path, &failure), 0) << failure;
    };
    const auto run = [&](int nth, int* reads) {
        KzThread::waitForStartedThreads();
        const std::string copy = world + ".run" + std::to_string(nth);
        std::error_code copyError;
        EXPECT_TRUE(std::filesystem::copy_file(world, copy, copyError)) << copyError.message();
        open(copy);
        const RowSnapshot before = RowSnapshot::take();
        decltype(request()) answer;
        {
            const DeniedRead fault(nth);
            answer = request();
            if (reads) *reads = fault.reads();
        }
        KzThread::waitForStartedThreads();
        std::string answerText;
        if constexpr (std::is_same_v<decltype(answer), XmlAnswer>)
            answerText = xmlAnswerText(answer.result, answer.xml);
        else
            answerText = legacyAnswerText(answer.result, answer.reply);
        const std::string text = outcomeText(answerText, before.changesTo(RowSnapshot::take()));
        open(original);
        return text;
    };
    int reads = 0;
    const std::string whole = run(0, &reads);
    std::map<int, std::string> outcomes{{0, whole}};
    for (int nth = 1; nth <= reads; ++nth) outcomes[nth] = linesChanged(whole, run(nth, nullptr));
    return outcomes;
}
