// One request through appmgr-host against a process that only loads the
// library (bench_load_only), each started and waited for in turn: the CPU
// time of each process as the kernel accounts it, and their ratio. The
// request is `xml onMsgGetWebServerList` on a database that `init` made.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The CPU seconds of one run of `argv`, its input from `input` and its
// output thrown away; -1 when it cannot be started or fails.
double processSeconds(const std::vector<std::string>& argv, const std::string& input) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Programs {
    std::string host, loadOnly, db, request;
};

// The programs beside this one in the build tree, and a database and request of its own.
const Programs& programs() {
    static const Programs made = [] {
        const fs::path bench = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path dir = fs::temp_directory_path() / ("appmgr-host-request-" + std::to_string(getpid()));
        fs::create_directories(dir);
        Programs p{(bench.parent_path() / "host" / "appmgr-host").string(), (bench / "bench_load_only").string(),
                   (dir / "halvorn.db").string(), (dir / "request.xml").string()};
        if (FILE* request = std::fopen(p.request.c_str(), "w")) {
            std::fputs("<EVGui_GetWebServerListReq />", request);
            std::fclose(request);
        }
        if (processSeconds({p.host, "init", "--db", p.db}, "/dev/null") < 0) p.host.clear();
        return p;
    }();
    return made;
}

void BM_HostRequestAgainstLoadOnly(benchmark::State& state) {
    const Programs& p = programs();
    const std::vector<std::string> request = {p.host, "xml", "onMsgGetWebServerList", "--db", p.db};
    const std::vector<std::string> loadOnly = {p.loadOnly};
    // One untimed run of each, so that both start on a filled page cache.
    if (p.host.empty() || processSeconds(request, p.request) < 0 || processSeconds(loadOnly, p.request) < 0) {
        state.SkipWithError("appmgr-host or bench_load_only cannot run");
        return;
    }
    double hostSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        hostSeconds += processSeconds(request, p.request);
        loadSeconds += processSeconds(loadOnly, p.request);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["host_ms"] = 1e3 * hostSeconds / runs;
    state.counters["load_ms"] = 1e3 * loadSeconds / runs;
    state.counters["ratio"] = hostSeconds / loadSeconds;
}
BENCHMARK(BM_HostRequestAgainstLoadOnly)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
