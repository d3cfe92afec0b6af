#include "platform/base/KzProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace {

void copyErrorText(const std::string& text, char* buffer, int size) {
    if (!buffer || size < 1) return;
    std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size));
    buffer[size - 1] = '\0';
}

int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

KzProcess::~KzProcess() {
    if (m_pid <= 0) return;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != 0) return;
    // Still running: it keeps running, and is reaped once it ends rather
    // than staying behind as a zombie for the rest of this process's life.
    try {
        std::thread([pid = m_pid] {
            int endStatus = 0;
            while (waitpid(pid, &endStatus, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread it stays a zombie until this process ends.
    }
}

std::vector<std::string> KzProcess::SplitArguments(const char* arguments) {
    std::vector<std::string> list;
    if (!arguments) return list;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (const char* p = arguments; *p; ++p) {
        const char c = *p;
        if (c == '\\' && p[1]) {
            current += *++p;
            inArgument = true;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (inArgument) list.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) list.push_back(std::move(current));
    return list;
}

bool KzProcess::StartProcess(const char* program, const char* arguments, std::string* errorText, int quiet) {
    auto fail = [&](const std::string& text) {
        if (errorText) *errorText = text;
        return false;
    };
    if (!program || !*program) return fail("no program to start");
    if (m_pid > 0) return fail("a process was started already and not waited for");

    std::vector<std::string> args = SplitArguments(arguments);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // The program gets the standard streams only: a socket or database file
    // of this process held open by a program that outlives its wait would
    // keep a peer from seeing the end of a reply.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) return fail(std::string("cannot start ") + program + ": " + std::strerror(result));
    m_pid = pid;
    return true;
}

bool KzProcess::WaitForProcessToEnd(int* exitCode, std::string* errorText, int timeoutSeconds) {
    auto fail = [&](const std::string& text) {
        if (errorText) *errorText = text;
        return false;
    };
    if (m_pid <= 0) return fail("no process was started");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(m_pid, &status, timeoutSeconds > 0 ? WNOHANG : 0);
        if (ended == m_pid) break;
        if (ended < 0 && errno != EINTR) {
            const int error = errno;
            m_pid = -1;
            return fail(std::string("waiting for the process failed: ") + std::strerror(error));
        }
        if (ended == 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return fail("the process did not end within " + std::to_string(timeoutSeconds) + " seconds");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    m_pid = -1;
    if (exitCode) *exitCode = exitCodeOf(status);
    return true;
}

bool KzProcess::HasProcessEnded(int& exitCode, std::string& errorText) {
    errorText.clear();
    if (m_pid <= 0) {
        errorText = "no process was started";
        return false;
    }
    int status = 0;
    pid_t ended;
    do {
        ended = waitpid(m_pid, &status, WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return false;
    const int error = errno;
    m_pid = -1;
    if (ended < 0) {
        errorText = std::string("waiting for the process failed: ") + std::strerror(error);
        return false;
    }
    exitCode = exitCodeOf(status);
    return true;
}

bool KzProcess::StartProcess(const char* program, const char* arguments, char* errorText, int errorTextSize,
                             int quiet) {
    std::string text;
    const bool started = StartProcess(program, arguments, &text, quiet);
    if (!started) copyErrorText(text, errorText, errorTextSize);
    return started;
}

bool KzProcess::WaitForProcessToEnd(int& exitCode, char* errorText, int errorTextSize, int timeoutSeconds) {
    std::string text;
    const bool ended = WaitForProcessToEnd(&exitCode, &text, timeoutSeconds);
    if (!ended) copyErrorText(text, errorText, errorTextSize);
    return ended;
}
