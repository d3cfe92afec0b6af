#pragma once
// A request run with each of its writes refused in turn, for the array tests
// that compare the outcome each failing write leaves:
//
//   const std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
//       const RowSnapshot before = RowSnapshot::take();
//       const XmlAnswer answer = send(request);
//       return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
//   });
//
// A first run with none refused (outcome 0) counts the writes (of any table
// but the records); then each is refused in turn (outcome N for the Nth),
// every run from the same rows, with `world` (the case's own rows and peers)
// set again before it.

#include "tests/support/DeniedReads.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <map>
#include <string>

namespace each_write_refused {

inline std::map<int, std::string> outcomes(
    const std::function<std::string()>& run, const std::function<void()>& world = [] {}) {
    const SavedRows saved;
    std::map<int, std::string> refused;
    int writes = 0;
    {
        world();
        const FailingWrite counting("", 1 << 20);
        refused[0] = run();
        writes = counting.writes();
    }
    for (int nth = 1; nth <= writes; ++nth) {
        saved.restore();
        world();
        const FailingWrite failing("", nth);
        refused[nth] = run();
    }
    saved.restore();
    return refused;
}

}  // namespace each_write_refused
