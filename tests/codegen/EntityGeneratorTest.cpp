// The entity class generator on definition files of its own: what it writes
// for a small tree, and the faults that fail the build naming file and line.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace entity_generator_test {

constexpr const char* kTree =
    "class Thing : public virtual ApplProperties\n"
    "  ctor unsigned long thingId\n"
    "  kind Client\n"
    "  slots 4\n"
    "  dtor\n"
    "  get getLabel string \"Label\"\n"
    "  is isHidden\n"
    "class Part : public Thing\n"
    "  slots 0\n";

struct Definitions {
    const char* classes;
    const char* records = "";
    const char* adapters = "";
};

// Runs the generator; its exit status.
int generate(const TempDir& dir, const Definitions& defs) {
    std::ofstream(dir.path() / "classes.txt") << defs.classes;
    std::ofstream(dir.path() / "records.txt") << defs.records;
    std::ofstream(dir.path() / "adapters.txt") << defs.adapters;
    const std::string command = "python3 " APPMGR_SOURCE_DIR "/codegen/entitygen/entitygen.py " +
                                dir.file("classes.txt") + " " + dir.file("records.txt") + " " +
                                dir.file("adapters.txt") + " " + dir.file("out") + " 2>" + dir.file("errors");
    return std::system(command.c_str());
}

TEST(EntityGenerator, WritesTheTreeInTableOrder) {
    TempDir dir;
    ASSERT_EQ(generate(dir, {kTree}), 0) << readFile(dir.file("errors"));
    const std::string header = readFile(dir.file("out/EntityClasses.h"));
    for (const char* declaration :
         {"class Thing : public virtual ApplProperties {", "    explicit Thing(unsigned long thingId = 0);",
          "    virtual int getLabel(std::string& value, void* tran = nullptr);",
          "    virtual int isHidden(bool& value, void* tran = nullptr);", "class Part : public Thing {"})
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    EXPECT_LT(header.find("getLabel"), header.find("isHidden")) << "the table's order";
    EXPECT_NE(readFile(dir.file("out/EntityClasses1.cpp")).find("Thing::~Thing()"), std::string::npos);
}

TEST(EntityGenerator, AnImplementationWritesNoBodyForItsOwnOperations) {
    TempDir dir;
    ASSERT_EQ(generate(dir, {kTree, "",
                             "interface Face\n  int run(int a)\n  int stop()\n"
                             "implements FaceDB : Face\n  own run\n"}),
              0)
        << readFile(dir.file("errors"));
    const std::string header = readFile(dir.file("out/Adapters.h"));
    const std::string bodies = readFile(dir.file("out/Adapters.cpp"));
    EXPECT_NE(header.find("    int run(int a) override;"), std::string::npos) << header;
    EXPECT_EQ(bodies.find("FaceDB::run"), std::string::npos) << "written by hand\n" << bodies;
    EXPECT_NE(bodies.find("EntityAccess::unavailable(m_error, \"FaceDB::stop\")"), std::string::npos) << bodies;
}

TEST(EntityGenerator, FaultsFailNamingTheLine) {
    struct Case {
        Definitions defs;
        const char* error;
    } cases[] = {
        {{"class Thing : public virtual ApplProperties\n  ctor unsigned long id\n  kind Client\n  slots 3\n  dtor\n"},
         "classes.txt: line 1: Thing declares 2 slots, the table says 3"},
        {{"class Thing : public virtual ApplProperties\n  frob x\n"}, "classes.txt: line 2: unknown keyword frob"},
        {{"class Part : public Missing\n  slots 0\n"}, "classes.txt: line 1: base Missing of Part is not defined"},
        {{"class Thing : public virtual ApplProperties\n  ctor unsigned long id\n  kind Client\n  slots 1\n"
          "  get getLabel quux\n"},
         "classes.txt: line 5: unknown type quux"},
        {{kTree, "not a record\n"}, "records.txt: line 1: expected record NAME CODE"},
        {{kTree, "", "int loose(int a)\n"}, "adapters.txt: line 1:"},
        {{kTree, "", "interface Face\n  int run(int a)\nimplements FaceDB : Face\n  own walk\n"},
         "FaceDB: own walk is not an operation of Face"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, c.defs), 0) << c.error;
        EXPECT_NE(readFile(dir.file("errors")).find(c.error), std::string::npos) << readFile(dir.file("errors"));
    }
}

}  // namespace entity_generator_test
