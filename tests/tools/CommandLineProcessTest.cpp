// A command line of the installation's tools started without a shell and
// waited for in rounds: where the program ends, what counts as its end, and
// arguments that stay one argument each.

#include "tests/support/InstallationHome.h"
#include "tools/CommandLineProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace command_line_process_test {

using Arguments = std::vector<std::string>;

class CommandLineProcess : public ::testing::Test {
protected:
    // The round is cut to 20 ms so that a count of 3 gives up on a tool after about 60 ms. The old
    // value is kept because the setting outlives the fixture.
    void SetUp() override { previousRound = setCommandLineWaitRound(std::chrono::milliseconds(20)); }
    void TearDown() override {
        setCommandLineWaitRound(previousRound);
        // A program left running by a case is ended by the id it wrote.
        std::ifstream pidFile(dir.file("pid"));
        // A case that wrote no id leaves the stream unreadable, the condition false and nothing is
        // killed. This matters because kill with id 0 would signal the test's own process group.
        if (pid_t pid = 0; pidFile >> pid) kill(pid, SIGKILL);
    }
    std::string path(const std::string& tool) const { return home.folder() + "/" + tool; }

    TempDir dir;
    // Built from dir, so dir has to stay declared above it.
    InstallationHome home{dir};
    std::chrono::milliseconds previousRound{};
};

TEST_F(CommandLineProcess, ResultsOfOneRun) {
    home.install("ROMSAgent.exe");
    home.script("fails.exe", "exit 3");
    // exec puts sleep in the shell's place under the same id, so the id written to the file is
    // that of the sleeping program and TearDown's kill reaches it.
    home.script("sleeps.exe", "echo $$ > '" + dir.file("pid") + "'\nexec sleep 30");
    struct Case {
        const char* name;
        std::string commandLine;
        unsigned int waitCount;
        int result;
        std::string errorText;
    };
    const Case cases[] = {
        {"a tool that ends with 0", path("ROMSAgent.exe") + " /R", 5, 0, ""},
        {"a line without blanks is the program itself", path("ROMSAgent.exe"), 5, 0, ""},
        {"a non-zero exit is a failure", path("fails.exe") + " x", 5, 1,
         "The process [" + path("fails.exe") + "] ended with exit code [3]."},
        {"a program that does not exist", path("Missing.exe") + " x", 5, 1,
         "cannot start " + path("Missing.exe") + ": No such file or directory"},
        {"a blank in the home directory cuts the program there", home.folder() + "/my tools/ROMSAgent.exe", 5, 1,
         "cannot start " + home.folder() + "/my: No such file or directory"},
        {"no rounds: started, not waited for", path("ROMSAgent.exe") + " zero", 0, 1, ""},
        {"a tool that outlives its rounds", path("sleeps.exe"), 3, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A text left over from before the call must be gone afterwards, also in the cases that
        // return 1 without any text.
        std::string errorText = "stale";
        EXPECT_EQ(StartCommandLineProcess(c.commandLine.c_str(), errorText, c.waitCount), c.result);
        EXPECT_EQ(errorText, c.errorText);
    }
    const auto runs = home.runs("ROMSAgent.exe");
    // Not an exact count: the case with no rounds starts a third run that nobody waits for, so its
    // record may or may not be there yet. The first two were waited for and are in order.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0], Arguments{"/R"});
    EXPECT_EQ(runs[1], Arguments{});
}

TEST_F(CommandLineProcess, EachQuotedValueStaysOneArgument) {
    home.install("ROMSAgent.exe");
    // Blanks, quotes, a backslash before a quote, an empty value, a tab and text that a shell
    // would expand; each has to arrive unchanged.
    const std::vector<std::string> values = {
        "two words", "say \"hi\"", "..\\Packages\\WinX64_Install.exe", "a\\\"b", "", "tab\there", "$(rm -rf /); x",
    };
    std::string commandLine = path("ROMSAgent.exe");
    for (const std::string& value : values) commandLine += " --v=" + quotedArgument(value);
    commandLine += " plain=" + bareOrQuotedArgument("plain") + " spaced=" + bareOrQuotedArgument("a b") +
                   " slashed=" + bareOrQuotedArgument("c:\\x");
    std::string errorText;
    // Fifty rounds of 20 ms allow about a second, and a result of 0 means the tool has ended, so
    // its record can be read below.
    ASSERT_EQ(StartCommandLineProcess(commandLine.c_str(), errorText, 50), 0) << errorText;
    Arguments expected;
    for (const std::string& value : values) expected.push_back("--v=" + value);
    expected.insert(expected.end(), {"plain=plain", "spaced=a b", "slashed=c:\\x"});
    const auto runs = home.runs("ROMSAgent.exe");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], expected);
    // The recorded arguments have lost their quotes, so only this direct check shows that a plain
    // value is left bare.
    EXPECT_EQ(bareOrQuotedArgument("plain"), "plain");
}

// A tool left running holds none of the server's files: a peer reading a
// reply still sees its end.
TEST_F(CommandLineProcess, AToolLeftRunningHoldsNoFileOfTheServer) {
    home.script("sleeps.exe", "echo $$ > '" + dir.file("pid") + "'\nexec sleep 30");
    // Descriptors from pipe are inherited by default, so it is up to the start of the program to
    // keep them from it.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string errorText;
    EXPECT_EQ(StartCommandLineProcess(path("sleeps.exe").c_str(), errorText, 2), 1);
    // With the test's own write end closed, a copy in the running tool would be the last one, and
    // the read below would block until sleep ends.
    close(fds[1]);
    char byte;
    EXPECT_EQ(read(fds[0], &byte, 1), 0) << "the pipe's end reached while the tool runs";
    close(fds[0]);
}

// A tool that outlives its rounds keeps running, and once it ends it does not
// stay behind as a zombie of the server.
TEST_F(CommandLineProcess, AToolLeftRunningIsReapedWhenItEnds) {
    // The id goes to another file than the one TearDown reads, so this program is left to end by
    // itself. Its 0.3 s outlast the single 20 ms round.
    home.script("lingers.exe", "echo $$ > '" + dir.file("lingering") + "'\nexec sleep 0.3");
    std::string errorText;
    ASSERT_EQ(StartCommandLineProcess(path("lingers.exe").c_str(), errorText, 1), 1);
    pid_t pid = 0;
    std::ifstream(dir.file("lingering")) >> pid;
    ASSERT_GT(pid, 0);
    // An ended process keeps its /proc entry until its parent has waited for it, so the entry's
    // disappearance shows both the end and the reaping.
    const std::string entry = "/proc/" + std::to_string(pid);
    EXPECT_EQ(access(entry.c_str(), F_OK), 0) << "left running after its rounds";
    // The limit turns a process that is never reaped into a failed check instead of an endless
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (access(entry.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(access(entry.c_str(), F_OK), 0) << "still in the process table after it ended";
}

}  // namespace command_line_process_test
