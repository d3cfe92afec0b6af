// The kept outcomes of every handler form of the host table, one file per
// handler folder (tests/outcomes/FOLDER.txt, its slashes as underscores),
// each compared whole by a test of its own: a difference fails it with the
// unified diff. Each form's seed (oneSeedPerForm) runs on a fresh copy of the
// world (SeedWorld.h) as it is, with each of its writes and then each of its
// reads failing in turn, and sent by a user without rights and by a disabled
// user; where the seed answers a failure and another of the administrator's
// answers success (the one that reaches its answer), and where another of the
// administrator's writes more, each of those also runs as it is and with each
// of its writes and reads failing; the administrator's other seeds run as
// they are, with each of their writes and with their first, a middle and
// their last read failing.
// scripts/rewrite_outcomes.sh writes the files afresh
// (APPMGR_REWRITE_OUTCOMES set): read the diff against each handler's
// behaviour before committing it.

#include "tests/support/Outcome.h"
#include "tests/support/SeedWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace outcomes_test {

const char* const kOutcomesFolder = APPMGR_SOURCE_DIR "/tests/outcomes";

bool isMethodsFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string(), end = "Methods.inc";
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// The handler folders that declare handlers (*Methods.inc), as the build lists them.
std::vector<std::string> handlerFolders() {
    std::vector<std::string> folders;
    std::istringstream list(APPMGR_HANDLER_FOLDERS);
    for (std::string folder; list >> folder;)
        for (const auto& file : std::filesystem::directory_iterator(std::string(APPMGR_SOURCE_DIR "/") + folder))
            if (isMethodsFile(file.path())) {
                folders.push_back(folder);
                break;
            }
    return folders;
}

// The seeds, read once.
const std::vector<HandlerInput>& allSeeds() {
    static const std::vector<HandlerInput> seeds = handlerSeeds();
    return seeds;
}

// The folder's name in a test's and a file's name: its slashes as underscores.
std::string flatName(std::string folder) {
    for (char& c : folder)
        if (c == '/') c = '_';
    return folder;
}

// Whether a declaration's parameters are those of a legacy form: none
// takes the request's text, and no pointer but the envelope's (or a
// context's), as an XML form that fills a response does.
bool legacyParameters(const std::string& parameters) {
    static const std::regex pointer(R"((\w+)\s*\*)");
    if (parameters.find("std::string") != std::string::npos) return false;
    for (std::sregex_iterator match(parameters.begin(), parameters.end(), pointer), end; match != end; ++match)
        if ((*match)[1] != "MessageInfo" && (*match)[1] != "void") return false;
    return true;
}

// The folders whose files declare each handler form: the *Methods.inc
// files, else the headers of the classes that front a folder's handlers.
std::map<std::string, std::set<std::string>> foldersByForm() {
    static const std::regex declared(R"((?:^|\n)[ \t]*(?:[A-Za-z_][\w:<>,]*[ \t*&]+)+(\w+)[ \t]*\(([^)]*)\))");
    std::map<std::string, std::set<std::string>> inMethods, inHeaders;
    for (const std::string& folder : handlerFolders())
        for (const auto& file : std::filesystem::directory_iterator(std::string(APPMGR_SOURCE_DIR "/") + folder)) {
            const bool methods = isMethodsFile(file.path());
            if (!methods && file.path().extension() != ".h") continue;
            const std::string source = readFile(file.path().string());
            for (std::sregex_iterator match(source.begin(), source.end(), declared), end; match != end; ++match) {
                const std::string form = (*match)[1].str() + (legacyParameters((*match)[2].str()) ? " (legacy)" : "");
                (methods ? inMethods : inHeaders)[form].insert(folder);
            }
        }
    for (auto& [form, folders] : inHeaders) inMethods.emplace(form, std::move(folders));
    return inMethods;
}

// The seed's file in fuzz/corpus/handlers: its form's seeds are numbered in file-name order.
std::string seedFile(const HandlerInput& input) {
    int index = 0;
    for (const HandlerInput& seed : allSeeds()) {
        if (seed.name != input.name || seed.legacy() != input.legacy()) continue;
        if (seed.flags == input.flags && seed.payload == input.payload) break;
        ++index;
    }
    return input.name + (input.legacy() ? ".legacy." : ".xml.") + std::to_string(index);
}

const char* callerOf(const HandlerInput& input) {
    const char* const callers[] = {"the administrator", "a user without rights", "the administrator, session closed",
                                   "a disabled user"};
    return callers[input.flags & HandlerInput::kCallerMask];
}

// The refused callers, by the seed's flags that name each.
const std::pair<uint8_t, const char*> kRefusedCallers[] = {{1, "sent by a user without rights"},
                                                           {3, "sent by a disabled user"}};

class KeptOutcomes : public SeedWorldTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The outcome of a run of `input`, with what an XML handler that left
    // the request as it came answered named so.
    static std::string outcomeOf(const HandlerInput& input, const SeedRun& run) {
        const SeedAnswer& answer = run.answer;
        if (answer.legacy) return outcomeText(legacyAnswerText(answer.result, answer.reply), run.changes);
        if (answer.xml != input.payload || input.payload.empty())
            return outcomeText(xmlAnswerText(answer.result, answer.xml, answer.reply), run.changes);
        std::string text = xmlAnswerText(answer.result, "", answer.reply);
        text.insert(text.find('\n') + 1, "(the request as it came)\n");
        return outcomeText(text, run.changes);
    }

    // Adds a run to the form's text, or names the earlier run it reads like.
    void add(const std::string& label, const std::string& outcome) {
        for (const auto& [earlier, text] : m_runs)
            if (text == outcome) {
                m_text += "-- " + label + ": same as \"" + earlier + "\"\n";
                return;
            }
        m_runs.emplace_back(label, outcome);
        m_text += "-- " + label + "\n" + outcome;
    }

    // What a seed's run as it is did.
    struct WholeRun {
        int reads = 0, writes = 0;
        bool success = false;
    };

    // The seed's request and its run as it is, its reads counted; with its
    // writes counted where it wrote, and then each of its writes and each of
    // its reads failing in turn (or only its first, a middle and its last).
    WholeRun runWhole(const HandlerInput& input, const char* why, bool everyRead = true) {
        m_runs.clear();
        // Each outcome is read before the next run: its records are read back from its copy.
        const SeedRun whole = runOnCopy(input, input.payload, ReadFault{});
        const std::string wholeOutcome = outcomeOf(input, whole);
        const SeedRun counted = whole.wrote ? runOnCopy(input, input.payload, SeedFault::Counted) : SeedRun{};
        const std::string countedOutcome = whole.wrote ? outcomeOf(input, counted) : std::string();
        m_text += "seed " + seedFile(input) + ", " + why + ", sent by " + callerOf(input) + ": " +
                  std::to_string(whole.reads) + " reads, " + std::to_string(counted.writes) + " writes\n";
        m_text += "request:\n" + (input.legacy() ? legacyRequestText(input.payload) : xmlLines(input.payload));
        add("as it is", wholeOutcome);
        if (whole.wrote) add("as it is, its writes counted", countedOutcome);
        for (int nth = 1; nth <= counted.writes; ++nth) {
            const WriteFault fault{"write " + std::to_string(nth), "", nth};
            add("write " + std::to_string(nth) + " of " + std::to_string(counted.writes) + " failing",
                outcomeOf(input, runOnCopy(input, input.payload, fault)));
        }
        if (whole.reads == 0) m_text += "-- no read on the request's thread\n";
        for (int nth = 1; nth <= whole.reads; ++nth) {
            if (!everyRead && nth != 1 && nth != ReadFault::at(FaultAt::Middle, whole.reads).nth && nth != whole.reads)
                continue;
            const SeedRun failed = runOnCopy(input, input.payload, ReadFault{"read " + std::to_string(nth), nth});
            add("read " + std::to_string(nth) + " of " + std::to_string(whole.reads) + " failing (" +
                    failed.deniedTable + ")",
                outcomeOf(input, failed));
        }
        return {whole.reads, counted.writes, answeredSuccess(input, whole.answer)};
    }

    // The runs of one form from its seeds.
    std::string formText(const HandlerInput& seed, const std::vector<HandlerInput>& others) {
        m_text = "== " + handlerForm(seed) + "\n";
        const auto [reads, writes, success] = runWhole(seed, "the longest");
        for (const auto& [flags, label] : kRefusedCallers) {
            if ((seed.flags & HandlerInput::kCallerMask) == flags) continue;
            HandlerInput refused = seed;
            refused.flags = static_cast<uint8_t>((refused.flags & ~HandlerInput::kCallerMask) | flags);
            add(label, outcomeOf(refused, runOnCopy(refused, refused.payload)));
        }
        // The administrator's other seeds.
        std::vector<const HandlerInput*> theirs;
        for (const HandlerInput& other : others)
            if ((other.flags & HandlerInput::kCallerMask) == 0 && other.payload != seed.payload)
                theirs.push_back(&other);
        // Where the seed answers a failure, the longest of them that answers success.
        std::vector<const HandlerInput*> longestFirst = theirs;
        std::stable_sort(longestFirst.begin(), longestFirst.end(), [](const HandlerInput* a, const HandlerInput* b) {
            return a->payload.size() > b->payload.size();
        });
        const HandlerInput* reaching = nullptr;
        if (!success)
            for (const HandlerInput* other : longestFirst)
                if (answeredSuccess(*other, runOnCopy(*other, other->payload).answer)) {
                    reaching = other;
                    break;
                }
        if (reaching) runWhole(*reaching, "the one that reaches its answer");
        // The one that writes most, where it writes more.
        const auto writesOf = [this](const HandlerInput& input) {
            return runOnCopy(input, input.payload, ReadFault{}).wrote
                       ? runOnCopy(input, input.payload, SeedFault::Counted).writes
                       : 0;
        };
        const HandlerInput* furthest = nullptr;
        int most = writes;
        for (const HandlerInput* other : theirs)
            if (const int otherWrites = writesOf(*other); otherWrites > most) {
                most = otherWrites;
                furthest = other;
            }
        if (furthest && furthest != reaching) runWhole(*furthest, "the one that writes most");
        // The rest of them, each as it is, with each of its writes failing and
        // with its first, a middle and its last read failing.
        for (const HandlerInput* other : theirs)
            if (other != reaching && other != furthest) runWhole(*other, "another of the administrator's", false);
        return m_text;
    }

    std::vector<std::pair<std::string, std::string>> m_runs;
    std::string m_text;
};

// The unified diff of `expected` to `actual` (its first 600 lines), written
// as files beside the test's database.
std::string unifiedDiff(const std::filesystem::path& folder, const std::string& expected, const std::string& actual) {
    const std::filesystem::path kept = folder / "kept.txt", now = folder / "now.txt", diff = folder / "diff.txt";
    std::ofstream(kept, std::ios::binary) << expected;
    std::ofstream(now, std::ios::binary) << actual;
    const std::string command =
        "diff -u --label kept --label now '" + kept.string() + "' '" + now.string() + "' > '" + diff.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 256) << "diff found no difference or could not run";
    std::istringstream lines(readFile(diff.string()));
    std::string shown, line;
    int count = 0;
    for (; std::getline(lines, line); ++count)
        if (count < 600) shown += line + "\n";
    if (count > 600) shown += "... " + std::to_string(count - 600) + " lines more\n";
    return shown;
}

TEST_P(KeptOutcomes, OfEveryHandlerOfTheFolderAreAsKept) {
    const std::string folder = GetParam();
    const auto folders = foldersByForm();
    std::map<std::string, std::vector<HandlerInput>> seedsByForm;
    for (const HandlerInput& input : allSeeds()) {
        const auto found = folders.find(handlerForm(input));
        if (found != folders.end() && found->second.count(folder)) seedsByForm[handlerForm(input)].push_back(input);
    }
    std::string text = "# The kept outcomes of the handlers of " + folder +
                       " (tests/outcomes/OutcomesTest.cpp); scripts/rewrite_outcomes.sh writes them afresh.\n";
    for (const HandlerInput& seed : oneSeedPerForm())
        if (const auto found = seedsByForm.find(handlerForm(seed)); found != seedsByForm.end())
            text += formText(seed, found->second);
    const std::filesystem::path file = std::filesystem::path(kOutcomesFolder) / (flatName(folder) + ".txt");
    if (std::getenv("APPMGR_REWRITE_OUTCOMES")) {
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    const std::string kept = readFile(file.string());
    if (kept != text)
        ADD_FAILURE() << file.string() << " differs from the outcomes now (scripts/rewrite_outcomes.sh " << folder
                      << " writes them afresh):\n"
                      << unifiedDiff(tempDir().path(), kept, text);
}

INSTANTIATE_TEST_SUITE_P(Folders, KeptOutcomes, ::testing::ValuesIn(handlerFolders()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return flatName(info.param); });

// Each file of kept outcomes is a handler folder's.
TEST(KeptOutcomeFolders, AreThoseOfTheHandlerFolders) {
    std::set<std::string> files, expected;
    for (const auto& file : std::filesystem::directory_iterator(kOutcomesFolder))
        if (file.path().extension() == ".txt") files.insert(file.path().filename().string());
    for (const std::string& folder : handlerFolders()) expected.insert(flatName(folder) + ".txt");
    EXPECT_EQ(files, expected);
}

// Every handler form of the seeds is declared in one handler folder, whose
// kept outcomes hold it.
TEST(KeptOutcomeFolders, HoldEveryHandlerFormOnce) {
    const auto folders = foldersByForm();
    std::set<std::string> forms;
    for (const HandlerInput& input : handlerSeeds()) {
        const auto found = folders.find(handlerForm(input));
        if (!forms.insert(handlerForm(input)).second) continue;
        EXPECT_TRUE(found != folders.end() && found->second.size() == 1)
            << handlerForm(input) << " is declared in " << (found == folders.end() ? 0 : found->second.size())
            << " handler folders";
    }
}

}  // namespace outcomes_test
