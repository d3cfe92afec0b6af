#include "tests/layers/LayerCheck.h"
#include "tests/layers/LibrarySources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace layers_test {

void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(Layers, TheTreeIncludesOnlyDownwards) {
    const std::string root = APPMGR_SOURCE_DIR;
    const auto violations = layerViolations(root, root + "/tests/layers/allowed_includes.txt");
    EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(Layers, UpwardAndSidewaysIncludesAndCyclesFail) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    write(root / "layers.txt", "alias gen: low\nlow:\nmid: low\nside: low\nhigh: mid low\nhigh/Special.cpp: side\n");
    write(root / "low/A.h", "#pragma once\n#include <string>\n#include <sys/types.h>\n");
    write(root / "mid/B.cpp", "#include \"low/A.h\"\n#include \"gen/Generated.h\"\n#include \"mid/B.h\"\n");
    write(root / "high/C.cpp", "#include \"mid/B.h\"\n#include \"low/A.h\"\n");
    write(root / "high/Special.cpp", "#include \"side/D.h\"\n");
    write(root / "tests/T.cpp", "#include \"high/C.h\"\n");
    write(root / "build-x/Gen.cpp", "#include \"high/C.h\"\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "layers.txt").string())), "");

    write(root / "low/Up.cpp", "#include \"mid/B.h\"\n");
    write(root / "mid/Sideways.cpp", "#include \"side/D.h\"\n");
    write(root / "stray/E.cpp", "#include \"low/A.h\"\n");
    write(root / "low/Angled.cpp", "#include <high/C.h>\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "layers.txt").string())),
              "low/Angled.cpp:1: low may not include high/C.h\n"
              "low/Up.cpp:1: low may not include mid/B.h\n"
              "mid/Sideways.cpp:1: mid may not include side/D.h\n"
              "stray has no row in the layer table\n");

    write(root / "cycle.txt", "low: high\nmid: low\nside: low\nhigh: mid\nstray: low\n");
    const auto violations = layerViolations(root.string(), (root / "cycle.txt").string());
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(violations[0], "the table has a cycle: high -> mid -> low -> high");
}

TEST(Layers, ASetStandsForItsFoldersWhereARowNamesIt) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    write(root / "layers.txt",
          "base:\nlow: base\nset BELOW: base low\nset ALL_BELOW: BELOW mid\nmid: BELOW\nhigh: ALL_BELOW\n");
    write(root / "low/A.h", "#pragma once\n#include \"base/Value.h\"\n");
    write(root / "mid/B.cpp", "#include \"low/A.h\"\n#include \"base/Value.h\"\n");
    write(root / "high/C.cpp", "#include \"mid/B.h\"\n#include \"low/A.h\"\n#include \"base/Value.h\"\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "layers.txt").string())), "");

    write(root / "low/Up.cpp", "#include \"mid/B.h\"\n");
    write(root / "stray/D.cpp", "#include \"base/Value.h\"\n");
    write(root / "unknown.txt", "base:\nlow: base\nmid: LOW\nhigh: mid\nset BELOW: base\nset BELOW: low\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "unknown.txt").string())),
              (root / "unknown.txt").string() + ":3: LOW names no set above it\n" + (root / "unknown.txt").string() +
                  ":6: a set is named once, in capitals\n"
                  "high/C.cpp:2: high may not include low/A.h\n"
                  "high/C.cpp:3: high may not include base/Value.h\n"
                  "low/Up.cpp:1: low may not include mid/B.h\n"
                  "mid/B.cpp:1: mid may not include low/A.h\n"
                  "mid/B.cpp:2: mid may not include base/Value.h\n"
                  "stray has no row in the layer table\n");

    write(root / "cycle.txt", "set UPPER: mid high\nbase: UPPER\nlow: base\nmid: low\nhigh: mid\nstray: base\n");
    const auto violations = layerViolations(root.string(), (root / "cycle.txt").string());
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(violations[0], "the table has a cycle: base -> high -> mid -> low -> base");
}

TEST(Layers, AGeneratedFileIsIncludedOnlyWhereItsNameIsAllowed) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    write(root / "layers.txt", "low:\nhigh: low\nlow/Class.h: Gathered.inc\n");
    write(root / "low/Class.h", "#pragma once\n#include \"Gathered.inc\"\n#include <vector>\n");
    write(root / "high/Handler.cpp", "#include \"low/Class.h\"\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "layers.txt").string())), "");

    write(root / "low/Other.h", "#pragma once\n#include \"Gathered.inc\"\n");
    write(root / "high/Direct.cpp", "#include \"Gathered.inc\"\n");
    EXPECT_EQ(joined(layerViolations(root.string(), (root / "layers.txt").string())),
              "high/Direct.cpp:1: high may not include Gathered.inc\n"
              "low/Other.h:2: low may not include Gathered.inc\n");
}

}  // namespace layers_test
