#include "tools/CommandLineProcess.h"

#include "platform/base/KzProcess.h"
#include "platform/log/EvDebug.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace {

constexpr const char* kTag = "EvAppMgr::StartCommandLineProcess";
// The process library's message buffer.
constexpr int kErrorBufferSize = 1024;

std::atomic<long long> roundMilliseconds{1000};

}  // namespace

std::chrono::milliseconds setCommandLineWaitRound(std::chrono::milliseconds round) {
    return std::chrono::milliseconds(roundMilliseconds.exchange(round.count()));
}

int StartCommandLineProcess(const char* fullCommandLine, std::string& errorText, unsigned int waitCount) {
    errorText.clear();
    const std::string line = fullCommandLine ? fullCommandLine : "";
    const size_t blank = line.find(' ');
    const std::string executable = line.substr(0, blank);
    // The process library puts the program before its arguments itself.
    const std::string arguments = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    KzProcess process;
    char error[kErrorBufferSize] = {};
    if (!process.StartProcess(executable.c_str(), arguments.c_str(), error, sizeof error, 0)) {
        errorText = error;
        EvDebug::Error(kTag, "Failed to execute fullCommandLine [%s], - %s", line.c_str(), error);
        return 1;
    }
    for (; waitCount > 0; --waitCount) {
        int exitCode = 0;
        std::string lookText;
        if (process.HasProcessEnded(exitCode, lookText)) {
            if (exitCode == 0) return 0;
            errorText = "The process [" + executable + "] ended with exit code [" + std::to_string(exitCode) + "].";
            EvDebug::Error(kTag, "Failed to execute fullCommandLine [%s], - %s", line.c_str(), errorText.c_str());
            return 1;
        }
        if (!lookText.empty()) {
            errorText = lookText;
            EvDebug::Error(kTag, "Failed to execute fullCommandLine [%s], - %s", line.c_str(), lookText.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(roundMilliseconds.load()));
    }
    EvDebug::Error(kTag, "The process of fullCommandLine [%s] did not end in time; it is left running.", line.c_str());
    return 1;
}

std::string quotedArgument(const std::string& value) {
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string bareOrQuotedArgument(const std::string& value) {
    return value.find_first_of(" \t\n\"\\") == std::string::npos ? value : quotedArgument(value);
}

std::string argumentsTooLong(const char* program) {
    return std::string("The arguments of ") + program + " are longer than " + std::to_string(kCommandArgumentArea - 1) +
           " characters.";
}
