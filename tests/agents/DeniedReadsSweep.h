#pragma once
// One request run on fresh copies of the test's database as it stands, with
// each of its reads denied in turn, for the agents' tests that compare what
// every failing read leaves, whole:
//
//   DeniedReadsSweep sweep(dbPath());
//   EXPECT_EQ(sweep.everyRead([&] { const LegacyAnswer a = send(items);
//                                   return legacyAnswerText(a.result, a.reply); }),
//             expected);
//
// The text names the run with none denied ("whole") and then each read ("read
// N TABLE") with its outcome (tests/support/Outcome.h): the earlier run it
// reads as, the lines in which it differs from the whole run where those are
// shorter, or else whole. The test's database is opened again as it was.

#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class DeniedReadsSweep {
public:
    explicit DeniedReadsSweep(std::string path) : m_path(std::move(path)), m_world(m_path + ".world") {
        // The copies are of the file alone.
        rows("PRAGMA wal_checkpoint(TRUNCATE)");
        close();
        std::filesystem::copy_file(m_path, m_world, std::filesystem::copy_options::overwrite_existing);
        open(m_path);
    }
    ~DeniedReadsSweep() {
        close();
        for (const std::string& file : {m_world, m_copy})
            for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file + end);
        open(m_path);
    }
    DeniedReadsSweep(const DeniedReadsSweep&) = delete;
    DeniedReadsSweep& operator=(const DeniedReadsSweep&) = delete;

    // The outcome of `run` (its answer's text) on a fresh copy with its nth
    // read denied (none with 0); its reads and the table denied.
    std::string outcomeAt(int nth, const std::function<std::string()>& run, int* reads = nullptr,
                          std::string* table = nullptr) {
        close();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(m_copy + end);
        std::filesystem::copy_file(m_world, m_copy);
        open(m_copy);
        const RowSnapshot before = RowSnapshot::take();
        std::string answer;
        {
            const DeniedRead denied(nth);
            answer = run();
            KzThread::waitForStartedThreads();
            if (reads) *reads = denied.reads();
            if (table) *table = denied.deniedTable();
        }
        return outcomeText(answer, before.changesTo(RowSnapshot::take()));
    }

    // The run with none denied, then each of its reads denied in turn.
    std::string everyRead(const std::function<std::string()>& run) {
        int reads = 0;
        const std::string whole = outcomeAt(0, run, &reads);
        std::map<std::string, std::string> seen{{whole, "the whole run"}};
        std::string text = "whole, " + std::to_string(reads) + " reads:\n" + whole;
        for (int nth = 1; nth <= reads; ++nth) {
            std::string table;
            const std::string outcome = outcomeAt(nth, run, nullptr, &table);
            const std::string name = "read " + std::to_string(nth) + " " + table;
            const auto [earlier, first] = seen.emplace(outcome, name);
            if (!first) {
                text += name + ": as " + earlier->second + "\n";
                continue;
            }
            const std::string changed = changedLines(whole, outcome);
            text += changed.size() < outcome.size() ? name + ": the whole run but\n" + changed : name + ":\n" + outcome;
        }
        return text;
    }

private:
    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines of `to` that `from` lacks ("+") and those of `from` that
    // `to` lacks ("-"), in order, around their longest common run of lines.
    static std::string changedLines(const std::string& from, const std::string& to) {
        const std::vector<std::string> a = linesOf(from), b = linesOf(to);
        std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
        for (size_t i = a.size(); i-- > 0;)
            for (size_t j = b.size(); j-- > 0;)
                common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        std::string out;
        size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            if (i < a.size() && j < b.size() && a[i] == b[j]) {
                ++i;
                ++j;
            } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
                out += "  - " + a[i++] + "\n";
            } else {
                out += "  + " + b[j++] + "\n";
            }
        }
        return out;
    }
    static void close() {
        KzThread::waitForStartedThreads();
        DbDatabase::setPath("");
    }
    static void open(const std::string& path) {
        std::string error;
        EXPECT_EQ(ServerDatabase::open(path, &error), 0) << error;
    }

    std::string m_path, m_world;
    std::string m_copy = m_path + ".sweep";
};

// What `peer` received from its `from`th message on, each message as its
// type and bytes: what a run sent the agent, for the text of its outcome.
inline std::string receivedSince(const ClientPeer& peer, size_t from) {
    std::string text;
    const std::vector<PeerMessage> received = peer.received();
    for (size_t n = from; n < received.size(); ++n)
        text += "sent " + std::to_string(received[n].messageType) + ": " + escapedBytes(received[n].payload) + "\n";
    return text;
}
