#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/LibrarySources.h"
#include "tests/layers/WholeHandlerObject.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace whole_handler_object_test {

void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(WholeHandlerObject, OnlyTheListedSourcesIncludeIt) {
    const std::string root = APPMGR_SOURCE_DIR;
    const auto found = wholeObjectIncludes(root, handlerFolders(root), root + "/tests/layers/whole_handler_object.txt");
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(WholeHandlerObject, OnlyTheListedTestSourcesIncludeIt) {
    const std::string root = APPMGR_SOURCE_DIR;
    const auto found = wholeObjectIncludes(root, testFolders(root), root + "/tests/layers/whole_object_tests.txt");
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(WholeHandlerObject, TestFoldersAreEveryFolderBelowTheTestRoots) {
    TempDir dir;
    write(dir.path() / "tests/area/inner/ATest.cpp", "");
    write(dir.path() / "bench/run.cpp", "");
    write(dir.path() / "area/Handler.cpp", "");
    EXPECT_EQ(testFolders(dir.path().string()),
              (std::vector<std::string>{"bench", "tests", "tests/area", "tests/area/inner"}));
}

TEST(WholeHandlerObject, AnUnlistedIncludeAndAStaleOrBareRowFail) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    write(root / "list.txt", "# the allow list\n\narea/Host.cpp: builds the whole object for the host\n");
    write(root / "area/Host.cpp", "#include \"framework/EvAppMgr.h\"\n");
    write(root / "area/Handler.cpp", "#include \"area/AreaHandlers.h\"\n// #include \"framework/EvAppMgr.h\"\n");
    write(root / "area/inner/Deep.cpp", "#include \"framework/EvAppMgr.h\"\n");
    EXPECT_EQ(joined(wholeObjectIncludes(root.string(), {"area"}, (root / "list.txt").string())), "");

    write(root / "area/Caller.cpp", "#include \"area/AreaHandlers.h\"\n  #include \"framework/EvAppMgr.h\"\n");
    write(root / "area/Caller.h", "#pragma once\n#include <framework/EvAppMgr.h>\n");
    write(root / "list.txt",
          "area/Host.cpp: builds the whole object for the host\narea/Gone.cpp: a reason\n"
          "area/Bare.cpp:\n");
    write(root / "area/Bare.cpp", "#include \"framework/EvAppMgr.h\"\n");
    EXPECT_EQ(joined(wholeObjectIncludes(root.string(), {"area"}, (root / "list.txt").string())),
              "area/Bare.cpp has no reason in the allow list\n"
              "area/Caller.cpp includes the whole handler object (framework/EvAppMgr.h): include the folder's class "
              "header, or name it in the allow list with its reason\n"
              "area/Caller.h includes the whole handler object (framework/EvAppMgr.h): include the folder's class "
              "header, or name it in the allow list with its reason\n"
              "area/Gone.cpp is in the allow list but does not include the whole object\n");
}

}  // namespace whole_handler_object_test
