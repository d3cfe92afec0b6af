#include "tests/layers/LibrarySources.h"
#include "tests/layers/MessageClasses.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace message_classes_test {

TEST(MessageClasses, EveryClassTheLibraryNamesDefinesFields) {
    const auto found = messageClassesWithoutFields(APPMGR_SOURCE_DIR, messageClassesOfNoField());
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(MessageClasses, APlantedClassWithoutFieldsFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "platform/msgdefs");
    std::filesystem::create_directories(root / "virtualization");
    std::ofstream(root / "platform/msgdefs/EVGui.toml") << "set = 13\nnamespace = \"EVGui\"\n\n[classes]\n"
                                                           "ESXSubClientList = 865\nESXSubclient = 60051\n"
                                                           "GetWebServerListReq = 9\nAppId = 655\n\n"
                                                           "[fields.AppId]\nclientId = { pos = 1, num = 1 }\n\n"
                                                           "[fields.ESXSubclient]\n";
    std::ofstream(root / "virtualization/Lists.cpp")
        << "EVGui::AppId id;  // EVGui::ESXSubclient in a comment\n"
           "event.Error(tag, \"Error [%d] returned from unserialize of EVGui::ESXSubclient.\", rc);\n"
           "EVGui::GetWebServerListReq request;\n"
           "auto record = &emptyRecord<EVGui::ESXSubClientList>;\n"
           "EVGui::ESXSubClientList again;\n";
    EXPECT_EQ(joined(messageClassesWithoutFields(root.string(), {"EVGui::GetWebServerListReq"})),
              "virtualization/Lists.cpp:4: message class EVGui::ESXSubClientList defines no fields in "
              "platform/msgdefs/EVGui.toml\n");
}

}  // namespace message_classes_test
