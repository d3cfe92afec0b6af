#pragma once
// A property page's whole outcome for the browse tests: the items sealed for
// the console's connection are random bytes, so each is shown opened, as
// "sealed(" + its plain text + ")".

#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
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

// The lines of outcome `to` that differ from those of `from`: "- LINE" for a
// line of `from` missing from `to` ("- (N more)" after the first of a run
// of them), "+ LINE" for one added, in order (a longest common run of lines
// kept), for a table of runs that each differ a little from one held whole.
inline std::string linesChanged(const std::string& from, const std::string& to) {
    const auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> a = split(from), b = split(to);
    std::vector<std::vector<size_t>> common(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string out;
    size_t i = 0, j = 0, removed = 0;
    const auto endRemoved = [&] {
        if (removed > 1) out += "- (" + std::to_string(removed - 1) + " more)\n";
        removed = 0;
    };
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            endRemoved();
            ++i;
            ++j;
        } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
            if (removed++ == 0) out += "- " + a[i] + "\n";
            ++i;
        } else {
            endRemoved();
            out += "+ " + b[j++] + "\n";
        }
    }
    endRemoved();
    return out;
}

// `request` (a page request that leaves its result in `result`) run whole,
// then with each of its reads denied in turn: its whole outcome under 0, and
// how each run with a read denied differs from it, under the read's number.
template <class Request>
std::map<int, std::string> readsDeniedInTurn(const Request& request, const long& result,
                                             const CBaseSecureSocket& secure) {
    const auto run = [&](int nth, int* reads) {
        const RowSnapshot before = RowSnapshot::take();
        Reply reply;
        {
            const DeniedRead fault(nth);
            reply = request();
            if (reads) *reads = fault.reads();
        }
        return pageOutcomeText(result, reply, secure, before);
    };
    int reads = 0;
    const std::string whole = run(0, &reads);
    std::map<int, std::string> differences{{0, whole}};
    for (int nth = 1; nth <= reads; ++nth) differences[nth] = linesChanged(whole, run(nth, nullptr));
    return differences;
}

// Expected outcomes by read, each text named once with the reads that give
// it: {{reads...}, text}.
inline std::map<int, std::string> byRead(const std::vector<std::pair<std::vector<int>, std::string>>& groups) {
    std::map<int, std::string> out;
    for (const auto& [reads, text] : groups)
        for (const int nth : reads) out[nth] = text;
    return out;
}
