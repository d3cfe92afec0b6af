#include "catalogue/AppType.h"
#include "catalogue/ClientStatus.h"
#include "catalogue/EntityTexts.h"
#include "catalogue/OsId.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace item_catalogue_test {

// Runs the catalogue generator over the given definition files; its exit status.
int generate(const TempDir& dir, std::initializer_list<std::pair<const char*, const char*>> files) {
    std::filesystem::create_directories(dir.path() / "defs");
    for (const auto& [name, text] : files) std::ofstream(dir.path() / "defs" / name) << text;
    const std::string command = "python3 " APPMGR_SOURCE_DIR "/codegen/itemgen/itemgen.py --defs " + dir.file("defs") +
                                " --out " + dir.file("out") + " 2>" + dir.file("errors");
    return std::system(command.c_str());
}

TEST(ItemCatalogue, NamesCarryTheirNumbers) {
    static_assert(itemId(Item::ActivityFlags) == 7460 && itemId(Item::End) == 2052);
    static_assert(AppType::OracleRac == 80 && AppTypeSet::oracleAgents(22) && !AppTypeSet::oracleAgents(33));
    TempDir dir;
    ASSERT_EQ(generate(dir, {{"a.toml", "[items]\nEnd = 2052\n[app_types]\nOracle = 22\n"},
                             {"b.toml", "[app_types]\nOracleRac = 80\n[app_type_sets]\nOracles = [\"Oracle\", 80]\n"},
                             {"subclient_edit.toml", "[items]\nSubclientName = 4010\nActivityFlags = 7460\n"}}),
              0)
        << readFile(dir.file("errors"));
    // One header of items per file that has items, named after it.
    EXPECT_NE(
        readFile(dir.file("out/catalogue/items/A.h")).find("namespace Item {\ninline constexpr ItemId End{2052};\n}"),
        std::string::npos);
    const std::string edit = readFile(dir.file("out/catalogue/items/SubclientEdit.h"));
    EXPECT_NE(
        edit.find("#include \"catalogue/ItemId.h\"\n\nnamespace Item {\ninline constexpr ItemId SubclientName{4010};"
                  "\ninline constexpr ItemId ActivityFlags{7460};\n}"),
        std::string::npos)
        << edit;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/catalogue/items/B.h"));
    EXPECT_NE(readFile(dir.file("out/catalogue/ItemId.h")).find("enum class ItemId : uint32_t {};"), std::string::npos);
    const std::string types = readFile(dir.file("out/catalogue/AppType.h"));
    EXPECT_NE(types.find("constexpr unsigned long OracleRac = 80;"), std::string::npos) << types;
    EXPECT_NE(types.find("constexpr bool oracles(unsigned long type) {"), std::string::npos) << types;
}

TEST(ItemCatalogue, FurtherKindsOfNumbersHaveANamespaceEach) {
    static_assert(ReplyCode::HalvornList == 1012 && OsId::NetAppNas == 16 && ClientStatus::RacClient == 0x40);
    TempDir dir;
    ASSERT_EQ(generate(dir, {{"a.toml", "[numbers.OsId]\nWindows = 1\n[numbers.ReplyCode]\nClientList = 1007\n"},
                             {"b.toml", "[bits.StatusBit]\nVirtual = 0x40\nFirst = 1\n"}}),
              0)
        << readFile(dir.file("errors"));
    const std::string numbers = readFile(dir.file("out/catalogue/OsId.h")) +
                                readFile(dir.file("out/catalogue/ReplyCode.h")) +
                                readFile(dir.file("out/catalogue/StatusBit.h"));
    for (const char* line :
         {"namespace OsId {\nconstexpr uint32_t Windows = 1;", "constexpr uint32_t ClientList = 1007;",
          "namespace StatusBit {\nconstexpr uint32_t First = 0x1;\nconstexpr uint32_t Virtual = 0x40;"})
        EXPECT_NE(numbers.find(line), std::string::npos) << line << "\n" << numbers;

    TempDir twice;
    EXPECT_NE(generate(twice, {{"a.toml", "[numbers.OsId]\nWindows = 1\n"}, {"b.toml", "[numbers.OsId]\nOther = 1\n"}}),
              0);
    EXPECT_NE(readFile(twice.file("errors")).find("b.toml: [numbers.OsId] Other: 1 is already Windows"),
              std::string::npos)
        << readFile(twice.file("errors"));
}

TEST(ItemCatalogue, EntityTextsSayWhereTheirTextStarts) {
    static_assert(entityTextOffset(itemId(Item::SubclientName)) == 0 &&
                  entityTextOffset(itemId(Item::BackupSetRename)) == 4 && entityTextOffset(itemId(Item::End)) == -1);
    TempDir dir;
    ASSERT_EQ(generate(dir, {{"a.toml", "[items]\nName = 4010\nRename = 8500\nEnd = 2052\n"},
                             {"b.toml", "[entity_texts]\nRename = 4\nName = 0\n"}}),
              0)
        << readFile(dir.file("errors"));
    const std::string items = readFile(dir.file("out/catalogue/EntityTexts.h"));
    EXPECT_NE(items.find("    case 4010: return 0;\n    case 8500: return 4;\n    default: return -1;"),
              std::string::npos)
        << items;
}

TEST(ItemCatalogue, DuplicatesAndBadEntriesFailTheBuild) {
    struct Case {
        const char* first;
        const char* second;
        const char* error;
    } cases[] = {
        {"[items]\nEnd = 2052\n", "[items]\nOther = 2052\n", "b.toml: [items] Other: 2052 is already End (a.toml)"},
        {"[items]\nEnd = 2052\n", "[items]\nEnd = 2053\n", "b.toml: [items] End: the name is already given in a.toml"},
        {"[app_types]\nOracle = 22\n", "[app_types]\nOracleAgain = 22\n", "22 is already Oracle"},
        {"[items]\nend = 1\n", "", "a name is CamelCase"},
        {"[items]\nEnd = -1\n", "", "unsigned 32-bit integer"},
        {"[app_type_sets]\nSome = [\"Nobody\"]\n", "", "Nobody is not an application type"},
        {"[items]\nEnd = 1\nEnd = 2\n", "", "itemgen:"},
        {"[items]\nName = 4010\n", "[entity_texts]\nNobody = 0\n",
         "b.toml: [entity_texts] Nobody: Nobody is not an item"},
        {"[items]\nName = 4010\n[entity_texts]\nName = 0\n", "[entity_texts]\nName = 4\n",
         "b.toml: [entity_texts] Name: the item is already given"},
        {"[items]\nName = 4010\n[entity_texts]\nName = -4\n", "", "the offset must be a number of bytes"},
        {"[numbers.Item]\nFirst = 1\n", "", "a.toml: [numbers.Item]: Item is a name of the catalogue's own"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, {{"a.toml", c.first}, {"b.toml", c.second}}), 0) << c.first << c.second;
        EXPECT_NE(readFile(dir.file("errors")).find(c.error), std::string::npos) << readFile(dir.file("errors"));
    }
}

}  // namespace item_catalogue_test
