// scripts/name_messages.py on a small tree: ids and XML failure codes written
// by name, the constants that only named them dropped where they were used,
// the includes added, quoted texts and unknown ids left, and a second run
// that changes nothing.

#include "framework/XmlCall.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace name_messages_test {

int run(const TempDir& dir, const std::string& options) {
    const std::string command = std::string("python3 ") + APPMGR_SOURCE_DIR + "/scripts/name_messages.py --root " +
                                dir.path().string() + " --no-format " + options + " >" + dir.file("out.txt") + " 2>" +
                                dir.file("err.txt");
    return std::system(command.c_str());
}

void write(const TempDir& dir, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
    std::ofstream(dir.file(path)) << text;
}

TEST(NameMessages, WritesIdsByNameWhereverTheyAreUsed) {
    TempDir dir;
    write(dir, "platform/event/messages/common.txt",
          "0x23000451\tMessageLayerNotInitialized\tThe message layer could not be initialized.\n");
    write(dir, "platform/event/messages/entity_lookup.txt",
          "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n");
    write(dir, "entity/Lookup.cpp",
          "#include \"entity/Lookup.h\"\n\n#include \"framework/XmlFrame.h\"\n\n#include <string>\n\n"
          "namespace {\n\nconstexpr unsigned long kNotDecoded = 0x23000452, kLimit = 7;\n\n}  // namespace\n\n"
          "// Answers 0x23000452 when the request does not decode.\n"
          "long lookup(XmlCall& call) {\n"
          "    if (call.text == \"0x23000452\") return call.fail(kNotDecoded);\n"
          "    if (call.code == 0xB0002) return static_cast<unsigned long>(0x23000451);\n"
          "    return kLimit + 0x23000999;\n"
          "}\n");
    write(dir, "entity/Shared.h",
          "#pragma once\n// What the lookups share.\n\n// The failure of a lookup.\n"
          "constexpr int kLookupFailed = 0x23000451;\n\nint other();\n");
    write(dir, "entity/Other.cpp",
          "#include \"entity/Other.h\"\n\n#include \"entity/Shared.h\"\n\n"
          "int other() { return kLookupFailed; }\n");
    write(dir, "tests/entity/OtherTest.cpp",
          "#include \"entity/Shared.h\"\n\n#include <gtest/gtest.h>\n\n"
          "TEST(Other, Fails) { EXPECT_EQ(other(), kLookupFailed); }\n");
    ASSERT_EQ(run(dir, ""), 0) << readFile(dir.file("err.txt"));
    EXPECT_EQ(readFile(dir.file("entity/Lookup.cpp")),
              "#include \"entity/Lookup.h\"\n\n#include \"catalogue/messages/Common.h\"\n"
              "#include \"catalogue/messages/EntityLookup.h\"\n#include \"framework/XmlErrors.h\"\n"
              "#include \"framework/XmlFrame.h\"\n\n#include <string>\n\n"
              "namespace {\n\nconstexpr unsigned long kLimit = 7;\n\n}  // namespace\n\n"
              "// Answers Msg::RequestNotDecoded when the request does not decode.\n"
              "long lookup(XmlCall& call) {\n"
              "    if (call.text == \"0x23000452\") return call.fail(Msg::RequestNotDecoded);\n"
              "    if (call.code == kXmlUnserializeFailed) return Msg::MessageLayerNotInitialized;\n"
              "    return kLimit + 0x23000999;\n"
              "}\n");
    EXPECT_EQ(readFile(dir.file("entity/Shared.h")), "#pragma once\n// What the lookups share.\n\nint other();\n");
    EXPECT_EQ(
        readFile(dir.file("entity/Other.cpp")),
        "#include \"entity/Other.h\"\n\n#include \"catalogue/messages/Common.h\"\n#include \"entity/Shared.h\"\n\n"
        "int other() { return Msg::MessageLayerNotInitialized; }\n");
    EXPECT_EQ(readFile(dir.file("tests/entity/OtherTest.cpp")),
              "#include \"catalogue/messages/Common.h\"\n#include \"entity/Shared.h\"\n\n#include <gtest/gtest.h>\n\n"
              "TEST(Other, Fails) { EXPECT_EQ(other(), Msg::MessageLayerNotInitialized); }\n");
    EXPECT_EQ(readFile(dir.file("err.txt")),
              "entity/Lookup.cpp: message 0x23000999 has no line in platform/event/messages/\n");
    EXPECT_EQ(run(dir, "--check"), 0) << readFile(dir.file("out.txt"));
}

TEST(NameMessages, KeepsAConstantThatWouldClash) {
    TempDir dir;
    write(dir, "platform/event/messages/topology.txt",
          "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n");
    write(dir, "topology/Steps.cpp",
          "constexpr long kStep = 0x23000452;\n"
          "void a() {\n    constexpr long kLocal = 0x23000452;\n    fail(kLocal, kStep);\n}\n"
          "struct Steps {\n    static constexpr long kMember = 0x23000452;\n};\n"
          "long b() {\n    long kStep = 2;\n    return kStep;\n}\n");
    ASSERT_EQ(run(dir, ""), 0);
    EXPECT_EQ(readFile(dir.file("topology/Steps.cpp")),
              "#include \"catalogue/messages/Topology.h\"\n\n"
              "constexpr long kStep = Msg::RequestNotDecoded;\n"
              "void a() {\n    fail(Msg::RequestNotDecoded, kStep);\n}\n"
              "struct Steps {\n    static constexpr long kMember = Msg::RequestNotDecoded;\n};\n"
              "long b() {\n    long kStep = 2;\n    return kStep;\n}\n");
    EXPECT_EQ(readFile(dir.file("err.txt")),
              "topology/Steps.cpp: kMember still names an id (a class member)\n"
              "topology/Steps.cpp: kStep still names an id (declared again where it would be replaced)\n");
    EXPECT_EQ(run(dir, "--check"), 0) << readFile(dir.file("out.txt"));
}

TEST(NameMessages, NamesACatalogueLineThatHasNoName) {
    TempDir dir;
    write(dir, "platform/event/messages/common.txt",
          "# ids, names, texts\n0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n"
          "0x23000453 The answer could not be encoded.\n");
    write(dir, "framework/Answer.cpp", "long answer() { return 0x23000453; }\n");
    ASSERT_EQ(run(dir, ""), 0);
    EXPECT_EQ(readFile(dir.file("platform/event/messages/common.txt")),
              "# ids, names, texts\n0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n"
              "0x23000453\tAnswerNotEncoded\tThe answer could not be encoded.\n");
    EXPECT_EQ(readFile(dir.file("framework/Answer.cpp")),
              "#include \"catalogue/messages/Common.h\"\n\nlong answer() { return Msg::AnswerNotEncoded; }\n");
    EXPECT_EQ(readFile(dir.file("err.txt")),
              "platform/event/messages/common.txt:3: message 0x23000453 named AnswerNotEncoded\n");
    EXPECT_EQ(run(dir, "--check"), 0) << readFile(dir.file("out.txt"));
}

}  // namespace name_messages_test
