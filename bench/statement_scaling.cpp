// Statements per entity of every handler of the host's table. Each runs as
// the administrator on open browser session 7 with each fuzz seed of its
// form as its request (fuzz/corpus/handlers/NAME.xml.N or NAME.legacy.N, an
// empty request when there is none), and after them the requests below that
// list the main lists whole; once on a world of 100 and once of 1,000
// entities of each kind (bench/ScaledWorld.h). Every call runs in a child
// process on a fresh copy of the world, so writes and caches of one call
// never reach another, and counts the statements run on its connection,
// procedure bodies included, and the bytes of its reply. Of a handler's
// seeds the one whose count grows most stands for it.
//
// Prints each handler whose count grows: its statements at both sizes,
// (s1000 - s100) / 900 statements per entity, its reply's bytes at both
// sizes and the statements it ran most often at 1,000; then how many grow,
// how many stay constant while their reply grows (a list read per list) and
// how many answer the same at both sizes (their request lists nothing that
// grows); then the same three counts for each handler folder (the folder of
// the handler's definition), naming the forms that grow with their
// statements per entity; then the whole lists, and the calls that did not
// finish (killed after a minute, or crashed).
//
// Usage: bench_statement_scaling [--all] [CORPUS_FOLDER [NAME_FILTER]]
// (--all prints the constant counts too).

#include "bench/HandlerRequests.h"
#include "bench/ScaledWorld.h"
#include "bench/StatementTrace.h"
#include "framework/HostInterface.h"
#include "fuzz/FuzzDatabase.h"
#include "host/HandlerFiles.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using handler_requests::HandlerCall;
using handler_requests::Request;

constexpr int kSizes[] = {100, 1000};
constexpr int kCallSeconds = 60;

std::string worldPath(int size) { return fuzzFolder() + "/world-" + std::to_string(size) + ".db"; }

// Runs `work` in a child process and answers what it wrote to its pipe, or
// nothing when it crashed or ran longer than `seconds`.
std::optional<std::string> inChild(const std::function<std::string()>& work, int seconds) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) std::abort();
    if (child == 0) {
        ::close(fds[0]);
        const std::string answer = work();
        if (::write(fds[1], answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string answer;
    pollfd wait{fds[0], POLLIN, 0};
    char buffer[256];
    bool killed = false;
    for (;;) {
        if (::poll(&wait, 1, seconds * 1000) <= 0) {
            ::kill(child, SIGKILL);
            killed = true;
            break;
        }
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (killed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

void makeWorld(int size) {
    const auto made = inChild(
        [size] {
            std::string error;
            if (ServerDatabase::create(worldPath(size), &error) != 0) return error;
            scaled_world::seed(size);
            // The copies take the main file alone: the log must be empty.
            std::vector<DbRow> checkpoint;
            if (dbQuery(nullptr, "PRAGMA wal_checkpoint(TRUNCATE)", {}, &checkpoint, &error) != 0 ||
                checkpoint.empty() || checkpoint[0][0].asInt64() != 0)
                return "the log was not written back: " + error;
            return std::string("done");
        },
        1800);
    if (made != std::string("done")) {
        std::fprintf(stderr, "cannot make the world of %d: %s\n", size, made ? made->c_str() : "crashed");
        std::exit(1);
    }
}

// Calls the request's handler on its envelope, as the fuzz target does, but
// always from the administrator on an open session; answers the bytes of
// its reply.
size_t call(const Request& request) {
    HandlerCall call(request);
    call.run();
    return call.finish();
}

constexpr size_t kMostRunShown = 3;

struct Cost {
    long long statements = 0, replyBytes = 0;
    // The statements run most often, each as "COUNT TEXT", the most first.
    std::vector<std::string> mostRun;
};

// The statements run on this thread's connection, by text.
std::map<std::string, long long>& statementTexts() {
    static std::map<std::string, long long> texts;
    return texts;
}

void countStatementTexts() {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    sqlite3_trace_v2(
        connection->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void* statement, void* traced) {
            if (statement_trace::isStatementRun(statement, traced))
                ++statementTexts()[sqlite3_sql(static_cast<sqlite3_stmt*>(statement))];
            return 0;
        },
        nullptr);
}

// The cost as lines: "BYTES STATEMENTS", then "COUNT TEXT" of the
// statements run most often, each text on one line.
std::string costLines(size_t replyBytes) {
    std::vector<std::pair<long long, std::string>> byCount;
    long long total = 0;
    for (const auto& [text, count] : statementTexts()) {
        total += count;
        byCount.emplace_back(count, text);
    }
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string lines = std::to_string(replyBytes) + " " + std::to_string(total) + "\n";
    for (size_t i = 0; i < std::min(kMostRunShown, byCount.size()); ++i) {
        std::string text = byCount[i].second;
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
        lines += std::to_string(byCount[i].first) + " " + text + "\n";
    }
    return lines;
}

// What the request costs on a fresh copy of the world of `size`.
std::optional<Cost> costOf(const Request& request, int size) {
    const std::string work = fuzzFolder() + "/work.db";
    const auto counted = inChild(
        [&] {
            std::filesystem::copy_file(worldPath(size), work, std::filesystem::copy_options::overwrite_existing);
            std::string error;
            if (ServerDatabase::open(work, &error) != 0) return std::string();
            countStatementTexts();
            return costLines(call(request));
        },
        kCallSeconds);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(work + suffix);
    if (!counted) return std::nullopt;
    std::istringstream lines(*counted);
    Cost cost;
    if (!(lines >> cost.replyBytes >> cost.statements)) return std::nullopt;
    lines.ignore(1);
    for (std::string line; std::getline(lines, line);) cost.mostRun.push_back(line);
    return cost;
}

// The counts of one request at both sizes.
struct Counted {
    const Request* request;
    Cost small, large;
    double perEntity() const {
        return static_cast<double>(large.statements - small.statements) / (kSizes[1] - kSizes[0]);
    }
};

// Counts every request of one handler; the one that grows most stands for
// it. Those that did not finish go to `unfinished`.
std::optional<Counted> countHandler(const std::vector<Request>& requests, std::vector<std::string>& unfinished) {
    std::optional<Counted> most;
    for (const Request& request : requests) {
        const auto small = costOf(request, kSizes[0]);
        const auto large = small ? costOf(request, kSizes[1]) : std::nullopt;
        if (!small || !large) {
            unfinished.push_back(request.input.name + " (" + request.label + ")");
            continue;
        }
        const Counted counted{&request, *small, *large};
        const auto replyGrowth = [](const Counted& c) { return c.large.replyBytes - c.small.replyBytes; };
        if (!most || counted.perEntity() > most->perEntity() ||
            (counted.perEntity() == most->perEntity() && replyGrowth(counted) > replyGrowth(*most)))
            most = counted;
    }
    return most;
}

// One line of the table; a handler that grows also gets the statements it
// ran most often at 1,000.
void print(const Counted& counted) {
    std::printf("%-50s %-52s %7lld %7lld %8.3f %9lld %9lld\n", counted.request->input.name.c_str(),
                counted.request->label.c_str(), counted.small.statements, counted.large.statements, counted.perEntity(),
                counted.small.replyBytes, counted.large.replyBytes);
    if (counted.large.statements > counted.small.statements)
        for (const std::string& line : counted.large.mostRun) std::printf("    most run: %.160s\n", line.c_str());
}

// The folder of the handler's definition ("definition PATH:LINE" in its
// listing), or "?" for one the listing does not hold.
std::string folderOf(const std::string& handler) {
    const HandlerFiles* end = kHandlerFiles + kHandlerFilesCount;
    const HandlerFiles* found =
        std::find_if(kHandlerFiles, end, [&](const HandlerFiles& f) { return handler == f.name; });
    if (found == end) return "?";
    std::istringstream lines(found->files);
    for (std::string line; std::getline(lines, line);) {
        const std::string kind = "definition ";
        if (line.compare(0, kind.size(), kind) != 0) continue;
        const std::string path = line.substr(kind.size(), line.find(':') - kind.size());
        return path.substr(0, path.rfind('/'));
    }
    return "?";
}

// The counts of one handler folder.
struct FolderCounts {
    int growing = 0, perList = 0, same = 0;
    std::vector<std::string> grown;  // "NAME (PER_ONE)"
};

void printFolders(const std::map<std::string, FolderCounts>& folders) {
    std::printf("\nper handler folder: grow / constant with a growing reply / the same\n");
    for (const auto& [folder, counts] : folders) {
        std::printf("%-28s %3d %3d %3d\n", folder.c_str(), counts.growing, counts.perList, counts.same);
        for (const std::string& grown : counts.grown) std::printf("    grows: %s\n", grown.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const int first = all ? 2 : 1;
    const std::string corpus = argc > first ? argv[first] : HANDLER_CORPUS;
    const std::string nameFilter = argc > first + 1 ? argv[first + 1] : "";
    fuzzFolder();  // made here, so that every child works in the same folder
    for (int size : kSizes) makeWorld(size);
    int growing = 0, perList = 0, same = 0;
    std::map<std::string, FolderCounts> folders;
    std::vector<std::string> unfinished;
    std::printf("%-50s %-52s %7s %7s %8s %9s %9s\n", "handler", "request", "at 100", "at 1000", "per one", "bytes 100",
                "bytes 1000");
    auto report = [&](const std::vector<Request>& requests) {
        const auto most = countHandler(requests, unfinished);
        if (!most) return;
        const bool grows = most->large.statements != most->small.statements;
        const bool answerGrows = most->large.replyBytes != most->small.replyBytes;
        (grows ? growing : answerGrows ? perList : same) += 1;
        FolderCounts& folder = folders[folderOf(most->request->input.name)];
        (grows ? folder.growing : answerGrows ? folder.perList : folder.same) += 1;
        if (grows) {
            char perOne[32];
            std::snprintf(perOne, sizeof perOne, "%.3f", most->perEntity());
            folder.grown.push_back(most->request->input.name + " (" + perOne + " an entity)");
        }
        if (grows || all) print(*most);
        std::fflush(stdout);
    };
    for (const HandlerName& handler : listHandlers())
        if (handler.name.find(nameFilter) != std::string::npos) report(handler_requests::seedsOf(handler, corpus));
    std::printf("\n%d handler forms: %d grow, %d constant with a growing reply, %d answer the same at both sizes\n",
                growing + perList + same, growing, perList, same);
    printFolders(folders);
    std::printf("\nwhole lists:\n");
    for (const Request& request : handler_requests::wholeListRequests())
        if (request.input.name.find(nameFilter) != std::string::npos) {
            const std::vector<Request> alone{request};
            if (const auto counted = countHandler(alone, unfinished)) print(*counted);
        }
    for (const std::string& name : unfinished) std::printf("  did not finish: %s\n", name.c_str());
    return 0;
}
