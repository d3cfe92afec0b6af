#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/LibrarySources.h"
#include "tests/layers/MessageTexts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace message_texts_test {

TEST(MessageTexts, EveryMessageTheLibraryUsesHasAText) {
    const auto found = messagesWithoutText(APPMGR_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(MessageTexts, APlantedMessageWithoutTextFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "platform/event/messages");
    std::filesystem::create_directories(root / "topology");
    std::filesystem::create_directories(root / "tests");
    std::ofstream(root / "platform/event/messages/common.txt")
        << "# catalogue\n0x23000451\tMessageLayerNotInitialized\tThe message layer could not be initialized.\n";
    std::ofstream(root / "platform/event/messages/topology.txt") << "0x022A0DF1\tDlpMinFileAgeMins\tthe DLP property\n";
    std::ofstream(root / "topology/Steps.cpp") << "call.fail(0x022A0DF1, rc);\n"
                                                  "call.fail(0x22A0DF2, rc);  // 0x23000999 in a comment\n"
                                                  "constexpr int kKnown = 0x23000451, kPlanted = 0x23000998;\n"
                                                  "if ((code & 0xFF000000) == 0x23000000) return 0x0900070B;\n"
                                                  "return \"0x23000997\";\n";
    std::ofstream(root / "tests/StepsTest.cpp") << "EXPECT_EQ(code, 0x23000996);\n";
    std::filesystem::create_directories(root / "platform/itemdefs");
    std::ofstream(root / "platform/itemdefs/steps.toml") << "[numbers.StepFailure]\n"
                                                            "Known = 0x23000451\n"
                                                            "Planted = 0x23000995  # 0x23000994 in a comment\n";
    EXPECT_EQ(joined(messagesWithoutText(root.string())),
              "topology/Steps.cpp:2: message 0x022A0DF2 has no text in platform/event/messages/\n"
              "topology/Steps.cpp:3: message 0x23000998 has no text in platform/event/messages/\n"
              "platform/itemdefs/steps.toml:3: message 0x23000995 has no text in platform/event/messages/\n");
}

TEST(MessageTexts, HandlerFoldersWriteMessageIdsByName) {
    const auto found = bareMessageIds(APPMGR_SOURCE_DIR, handlerFolders(APPMGR_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << joined(found) << "(python3 scripts/name_messages.py names them)\n";
}

TEST(MessageTexts, APlantedBareIdFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "platform/event/messages");
    std::filesystem::create_directories(root / "entity");
    std::filesystem::create_directories(root / "framework");
    std::filesystem::create_directories(root / "platform/net");
    std::ofstream(root / "platform/event/messages/common.txt")
        << "0x23000452\tRequestNotDecoded\tThe request could not be decoded.\n";
    std::ofstream(root / "entity/Lookup.cpp") << "return call.fail(Msg::RequestNotDecoded);  // 0x23000452\n"
                                                 "if (rc) return call.fail(0x23000452);\n"
                                                 "constexpr long kNotDecoded = 0xb0002, kOther = 0xB0010;\n"
                                                 "log(\"0x23000452\"); return 0x23000998;\n"
                                                 "if ((code & 0xFF000000) == 0x23000000) return 0x0900070B;\n";
    std::ofstream(root / "entity/LookupMethods.inc") << "long lookup(long id = 0x23000452);\n";
    std::ofstream(root / "framework/XmlErrors.h") << "constexpr long kXmlInitializeFailed = 0xB0001;\n";
    std::ofstream(root / "platform/net/Peer.h") << "constexpr int kNotReached = 0x23000452;\n";
    EXPECT_EQ(joined(bareMessageIds(root.string(), {"framework", "entity"})),
              "entity/Lookup.cpp:2: bare message id 0x23000452: write Msg::RequestNotDecoded\n"
              "entity/Lookup.cpp:3: bare XML failure code 0x000B0002: write its name (framework/XmlErrors.h)\n"
              "entity/Lookup.cpp:4: bare message id 0x23000998: write its name, after giving it a line in "
              "platform/event/messages/\n"
              "entity/LookupMethods.inc:1: bare message id 0x23000452: write Msg::RequestNotDecoded\n");
}

}  // namespace message_texts_test
