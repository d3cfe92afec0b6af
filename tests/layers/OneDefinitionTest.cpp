#include "tests/layers/LibrarySources.h"
#include "tests/layers/OneDefinition.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace one_definition_test {

TEST(OneDefinition, TheLibraryDefinesEachClassOnce) {
    const auto found = classesDefinedTwice(APPMGR_SOURCE_DIR, classesStillDefinedTwice());
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(OneDefinition, APlantedSecondDefinitionFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "platform/entity/defs/classes");
    std::filesystem::create_directories(root / "platform/entity/configuration");
    std::ofstream(root / "platform/entity/defs/adapters.txt") << "# adapters\nadapter PropertiesQuery\n";
    std::ofstream(root / "platform/entity/defs/classes/subclients.txt") << "class Subclient : public SubclientConf\n";
    std::ofstream(root / "platform/entity/configuration/StoragePolicyMoves.h")
        << "class DBtran;\nclass PropertiesQuery {\npublic:\n};\nclass LibConfigSubClientProp {\n};\n"
           "namespace Kz {\nstruct Subclient {\n};\n}  // namespace Kz\n";
    std::ofstream(root / "platform/entity/configuration/EntityPropertyServices.h")
        << "class LibConfigSubClientProp : public EntityProperties {\n};\n";
    EXPECT_EQ(
        joined(classesDefinedTwice(root.string(), {})),
        "LibConfigSubClientProp: platform/entity/configuration/EntityPropertyServices.h:1 "
        "platform/entity/configuration/StoragePolicyMoves.h:5\n"
        "PropertiesQuery: platform/entity/configuration/StoragePolicyMoves.h:2 platform/entity/defs/adapters.txt:2\n");
}

}  // namespace one_definition_test
