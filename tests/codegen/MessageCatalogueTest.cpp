// The message catalogue's generator: the names of the ids, one header per
// file, and the texts of all files, and the catalogues it refuses.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace message_catalogue_test {

struct Outcome {
    int status;
    std::string errors;
};

// Runs the generator on a fresh catalogue folder of `files` (name, text).
Outcome generate(const TempDir& dir, const std::map<std::string, std::string>& files) {
    std::filesystem::remove_all(dir.file("catalogue"));
    std::filesystem::create_directories(dir.file("catalogue"));
    for (const auto& [name, text] : files) std::ofstream(dir.file("catalogue/" + name)) << text;
    const std::string command = std::string("python3 ") + APPMGR_SOURCE_DIR +
                                "/codegen/eventgen/eventgen.py --catalogue " + dir.file("catalogue") + " --out " +
                                dir.file("out") + " 2>" + dir.file("err.txt");
    return {std::system(command.c_str()), readFile(dir.file("err.txt"))};
}

Outcome generate(const TempDir& dir, const std::string& catalogue) {
    return generate(dir, {{"messages.txt", catalogue}});
}

TEST(MessageCatalogue, NamesEveryIdAndKeepsTheTexts) {
    TempDir dir;
    const Outcome outcome = generate(dir,
                                     "# the catalogue\n"
                                     "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n"
                                     "\n"
                                     "0x022a0b19\tFirewallConfiguration\tthe firewall configuration \n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string names = readFile(dir.file("out/catalogue/messages/Messages.h"));
    EXPECT_NE(names.find("namespace Msg {\n"
                         "constexpr unsigned long FirewallConfiguration = 0x022A0B19;\n"
                         "constexpr unsigned long RequestNotDecoded = 0x23000452;\n"
                         "}  // namespace Msg\n"),
              std::string::npos)
        << names;
    const std::string texts = readFile(dir.file("out/platform/event/MessageCatalogueData.h"));
    EXPECT_NE(texts.find("R\"catalogue(0x23000452\tThe request could not be decoded.\n"
                         "0x022A0B19\tthe firewall configuration \n)catalogue\""),
              std::string::npos)
        << texts;
}

TEST(MessageCatalogue, NamesEachFileInItsOwnHeaderAndKeepsAllTexts) {
    TempDir dir;
    const Outcome outcome =
        generate(dir, {{"common.txt", "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n"},
                       {"topology_arrays.txt", "# arrays\n0x23000C01\tArrayNotFound\tThe array was not found.\n"}});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const struct Output {
        const char* path;
        const char* text;
    } outputs[] = {
        {"out/catalogue/messages/Common.h",
         "namespace Msg {\nconstexpr unsigned long RequestNotDecoded = 0x23000452;\n}  // namespace Msg\n"},
        {"out/catalogue/messages/TopologyArrays.h",
         "namespace Msg {\nconstexpr unsigned long ArrayNotFound = 0x23000C01;\n}  // namespace Msg\n"},
        {"out/platform/event/MessageCatalogueData.h",
         "R\"catalogue(0x23000452\tThe request could not be decoded.\n0x23000C01\tThe array was not "
         "found.\n)catalogue\""},
    };
    for (const Output& output : outputs) {
        const std::string text = readFile(dir.file(output.path));
        EXPECT_NE(text.find(output.text), std::string::npos) << output.path << ":\n" << text;
    }
}

TEST(MessageCatalogue, RefusesAFolderWithoutCatalogueFiles) {
    TempDir dir;
    const Outcome outcome = generate(dir, std::map<std::string, std::string>{{"README.md", "# messages\n"}});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("holds no catalogue file"), std::string::npos) << outcome.errors;
}

TEST(MessageCatalogue, RefusesAMalformedCatalogueNamingTheLine) {
    const struct Case {
        const char* catalogue;
        const char* message;
        const char* other = "";  // a second file, other.txt, read after messages.txt
    } cases[] = {
        {"0x23000452\tRequestNotDecoded\tA.\n0x23000452\tOther\tB.\n", "message 0x23000452 is already given on line 1"},
        {"0x23000452\tRequestNotDecoded\tA.\n0x23000453\tRequestNotDecoded\tB.\n",
         "messages.txt:2: the name RequestNotDecoded is already given on line 1"},
        {"0x23000452\trequestNotDecoded\tA.\n", "is CamelCase"},
        {"0x23000452\tRequest-Not-Decoded\tA.\n", "is CamelCase"},
        {"0x23000452\tRequestNotDecoded\t \n", "has no text"},
        {"0x23000452\tThe request could not be decoded.\n", "its id, a tab, its name, a tab and its text"},
        {"23000452\tRequestNotDecoded\tA.\n", "is not a 32-bit id in hex"},
        {"0x123000452\tRequestNotDecoded\tA.\n", "is not a 32-bit id in hex"},
        {"0x23000452\tRequestNotDecoded\tA.\n", "other.txt:2: message 0x23000452 is already given in messages.txt:1",
         "# other\n0x23000452\tOther\tB.\n"},
        {"0x23000452\tRequestNotDecoded\tA.\n",
         "other.txt:1: the name RequestNotDecoded is already given in messages.txt:1",
         "0x23000453\tRequestNotDecoded\tB.\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const Outcome outcome = generate(dir, {{"messages.txt", c.catalogue}, {"other.txt", c.other}});
        EXPECT_NE(outcome.status, 0) << c.catalogue;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.catalogue << "\n" << outcome.errors;
    }
}

}  // namespace message_catalogue_test
