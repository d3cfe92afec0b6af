#pragma once
// Starts one program and waits for it to end.

#include <sys/types.h>
#include <string>
#include <vector>

class KzProcess {
public:
    KzProcess() = default;
    KzProcess(const KzProcess&) = delete;
    KzProcess& operator=(const KzProcess&) = delete;
    // Reaps a started process that has ended; one still running is left
    // running and reaped in the background once it ends.
    ~KzProcess();

    // Starts `program` (a path, or a name looked up in PATH) with `arguments`,
    // split at white space; double quotes keep white space in one argument and
    // a backslash escapes the next character. No shell is involved. The
    // program inherits the standard streams and no other open file; with
    // `quiet` non-zero its output and error streams go to /dev/null.
    // False with a text when the program cannot be started.
    bool StartProcess(const char* program, const char* arguments, std::string* errorText, int quiet);
    // Waits for the started process; `timeoutSeconds` of 0 or less waits
    // without limit. False with a text when nothing was started, the wait
    // failed or the time ran out (the process then keeps running).
    bool WaitForProcessToEnd(int* exitCode, std::string* errorText, int timeoutSeconds);

    // The same, with the error text copied into the caller's buffer of
    // `errorTextSize` bytes (at least 1) when the call fails.
    bool StartProcess(const char* program, const char* arguments, char* errorText, int errorTextSize, int quiet);
    bool WaitForProcessToEnd(int& exitCode, char* errorText, int errorTextSize, int timeoutSeconds);
    // Looks once, without waiting, whether the started process has ended:
    // true with its exit code when it has; false while it runs, or with a
    // text when nothing was started or the look failed.
    bool HasProcessEnded(int& exitCode, std::string& errorText);

    pid_t pid() const { return m_pid; }

    // The argument list that StartProcess makes of `arguments`.
    static std::vector<std::string> SplitArguments(const char* arguments);

private:
    pid_t m_pid = -1;
};
