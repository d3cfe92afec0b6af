// The message catalogue's generator: the names of the ids and the texts, and
// the catalogues it refuses.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace message_catalogue_test {

struct Outcome {
    int status;
    std::string errors;
};

Outcome generate(const TempDir& dir, const std::string& catalogue) {
    std::ofstream(dir.file("messages.txt")) << catalogue;
    const std::string command = std::string("python3 ") + APPMGR_SOURCE_DIR +
                                "/codegen/eventgen/eventgen.py --catalogue " + dir.file("messages.txt") + " --out " +
                                dir.file("out") + " 2>" + dir.file("err.txt");
    return {std::system(command.c_str()), readFile(dir.file("err.txt"))};
}

TEST(MessageCatalogue, NamesEveryIdAndKeepsTheTexts) {
    TempDir dir;
    const Outcome outcome = generate(dir,
                                     "# the catalogue\n"
                                     "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n"
                                     "\n"
                                     "0x022a0b19\tFirewallConfiguration\tthe firewall configuration \n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string names = readFile(dir.file("out/catalogue/Msg.h"));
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

TEST(MessageCatalogue, RefusesAMalformedCatalogueNamingTheLine) {
    const struct Case {
        const char* catalogue;
        const char* message;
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
    };
    TempDir dir;
    for (const Case& c : cases) {
        const Outcome outcome = generate(dir, c.catalogue);
        EXPECT_NE(outcome.status, 0) << c.catalogue;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.catalogue << "\n" << outcome.errors;
    }
}

}  // namespace message_catalogue_test
