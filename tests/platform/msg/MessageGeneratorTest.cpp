/*
 * Runs the msggen.py script as a separate process on small TOML definitions and judges it by its
 * exit status, the generated header and the error output. Each run gets a temporary directory of
 * its own for input, output and captured errors. The tests need python3 on the path.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace message_generator_test {

// Runs the generator over one definition file; its exit status.
int generate(const TempDir& dir, const std::string& definition) {
    std::filesystem::create_directories(dir.path() / "defs");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script reads it.
    std::ofstream(dir.path() / "defs" / "Demo.toml") << "set = 7\nnamespace = \"Demo\"\n" << definition;
    const std::string command = "python3 " APPMGR_SOURCE_DIR "/codegen/msggen/msggen.py --defs " + dir.file("defs") +
                                " --out " + dir.file("out") + " 2>" + dir.file("errors");
    return std::system(command.c_str());
}

TEST(MessageGenerator, AcceptsKeysThatFollowTheRuleOrAreFixed) {
    TempDir dir;
    // Set 7 puts 0x07 above the name's hash 0xF2BE27, giving the key 0x07F2BE27; a fixed key need
    // not match the hash but still carries the set in its top byte.
    EXPECT_EQ(generate(dir,
                       "[classes]\nGenericResp = { number = 1, key = 0x07F2BE27 }\n"
                       "Other = { number = 2, fixed_key = 0x07000002 }\n"
                       "[fields.GenericResp]\nerrorCode = { pos = 1, num = 1, kind = \"int64\", key = 0x9CB015 }\n"),
              0);
    std::ifstream header(dir.path() / "out" / "msg" / "Demo.h");
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("class GenericResp : public FkMessageBase { public: GenericResp() : FkMessageBase(7, 1) {} };"),
              std::string::npos);
    EXPECT_NE(text.find("inline constexpr FkField errorCode{1, 1, 0x07F2BE27u, 0x9CB015u"), std::string::npos);
}

TEST(MessageGenerator, FailsTheBuildOnInconsistentDefinitions) {
    // Each definition breaks one rule, among them a key one off from the hash, a fixed key of set
    // 8 inside set 7, two classes with one number and two fields at one position.
    const char* cases[] = {
        "[classes]\nGenericResp = { number = 1, key = 0x07F2BE28 }\n",
        "[classes]\nA = 1\n[fields.A]\nerrorCode = { pos = 1, num = 1, kind = \"int64\", key = 0x9CB016 }\n",
        "[classes]\nA = { number = 1, fixed_key = 0x08000001 }\n",
        "[classes]\nA = 1\nB = 1\n",
        ("[classes]\nA = 1\n[fields.A]\nx = { pos = 1, num = 1, kind = \"int64\" }\ny = { pos = 1, num = 2, kind = "
         "\"text\" }\n"),
        "[classes]\nA = 1\n[fields.A]\nx = { pos = 1, num = 1, kind = \"message\", class = \"Demo::Missing\" }\n",
        "[classes]\nA = 1\n[fields.A]\nx = { pos = 1, num = 1, kind = \"float\" }\n",
        "[classes]\nA = 1\n[fields.B]\nx = { pos = 1, num = 1, kind = \"int64\" }\n",
        "[classes]\nA = 1\n[fields.A]\nx = { pos = 1, num = 1, kind = \"int64\", annotations = { Missing = {} } }\n",
    };
    for (const char* definition : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, definition), 0) << definition;
        std::ifstream errors(dir.file("errors"));
        const std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        // Searching backwards from 0 matches only at the start. The prefix tells the script's own
        // diagnosis from a missing interpreter or a Python traceback, which also end in a nonzero
        // status.
        EXPECT_EQ(text.rfind("msggen: Demo.toml", 0), 0u) << text;
    }
}

}  // namespace message_generator_test
