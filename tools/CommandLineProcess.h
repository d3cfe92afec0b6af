#pragma once
// Runs one command line of the installation's tools on the server and waits
// a bounded time for it: the custom-package tool and the PDF export tool.

#include <chrono>
#include <cstddef>
#include <string>

// The area a tool's argument text is formatted into, its terminator included.
constexpr size_t kCommandArgumentArea = 2048;

// Starts `fullCommandLine`: the program is the text up to its first blank
// (the whole line without one), the rest its arguments as KzProcess splits
// them, never through a shell. Then up to `waitCount` rounds: each asks
// whether the process has ended and, while it has not, sleeps one round.
// 0 when it ended with exit code 0. 1 when it could not be started
// (`errorText` the process library's message), ended with another exit code
// (the code in `errorText`) or did not end in time (`errorText` empty; it is
// left running).
int StartCommandLineProcess(const char* fullCommandLine, std::string& errorText, unsigned int waitCount);

// One round lasts a second unless a caller (a test) sets its own length;
// answers the one it replaces.
std::chrono::milliseconds setCommandLineWaitRound(std::chrono::milliseconds round);

// `value` as one argument: in double quotes, each double quote and
// backslash in it escaped by a backslash.
std::string quotedArgument(const std::string& value);
// `value` as it stands when it holds nothing that would split or change it
// (white space, a double quote, a backslash), else quoted.
std::string bareOrQuotedArgument(const std::string& value);
// The failure text of an argument text of `program` that does not fit the area.
std::string argumentsTooLong(const char* program);
