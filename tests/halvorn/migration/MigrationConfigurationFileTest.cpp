// The Halvorn's configuration tree saved into a file and read back, on real
// files in a temporary folder: a missing folder or file answers 1, an empty
// file loads as empty content, a saved file is created with mode 0600, a
// path outside the default export and import folders answers 1 and touches
// nothing, and only a user who may manage the central server saves or loads.

#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <sys/stat.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace migration_configuration_file_test {

namespace fs = std::filesystem;
namespace Save = App::SaveHalvornConfigurationToFileReqFields;
namespace Load = App::LoadHalvornConfigurationFileRespFields;

// These ids go into the envelope's userId. The tests below expect user 1 to be let through and
// user 10 to be refused.
constexpr uint32_t kAdmin = 1, kAlice = 10;

// The code starts at -1, a value no test expects. hasContent tells an empty content attribute from
// an absent one: a missing file and an empty file both give content "", but only the empty one has
// the attribute.
struct Loaded {
    int64_t code = -1;
    std::string content;
    bool hasContent = false;
};

class MigrationConfigurationFile : public RightsFixture {
protected:
    // The expected tree text further down is built from these two rows (number 4242, alias
    // Central, client 5 with its host name), so a change here must be made there as well.
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT OR REPLACE INTO APP_Halvorn (id, number, aliasName) VALUES (2, 4242, 'Central')");
        sql("INSERT OR REPLACE INTO APP_Client (id, name, net_hostname) VALUES (5, 'ma5', 'ma5.example')");
        folder = work.path() / "configuration";
        imports = work.path() / "imports";
        fs::create_directories(folder);
        fs::create_directories(imports);
        // Fatal checks, because with a folder parameter unset the paths below it count as outside.
        // Loads and saves would then answer 1 for a reason the tests are not about. A fatal
        // failure here also keeps the test body from running.
        ASSERT_EQ(KZGlobalParam().set(HJM_EXPORT_DEFAULT_PATH, folder.string()), 0);
        ASSERT_EQ(KZGlobalParam().set(HJM_IMPORT_DEFAULT_PATH, imports.string()), 0);
    }
    // Sends the path exactly as given, so ".." and links reach the handler unresolved. The
    // treeRequest text comes back as the text attribute of the saved root element, which the first
    // test looks for.
    static XmlAnswer save(const fs::path& path, uint32_t user = kAdmin) {
        App::SaveHalvornConfigurationToFileReq request;
        request.getObjectAccessor<App::Record19>(true, Save::file)->setstring(App::Record19Fields::path, path.string());
        request.setstring(Save::treeRequest, "export of Central");
        Envelope env;
        env->userId = user;
        return callXml("onMsgSaveConfigurationFile", request, env);
    }
    // A load reports failure in the response's resultCode while the handler's own result stays 0,
    // even for a refused user. That is why result 0 is checked here for each load, unlike save,
    // where the callers expect 1 on failure.
    static Loaded load(const fs::path& path, uint32_t user = kAdmin) {
        App::LoadHalvornConfigurationFileReq request;
        request.getObjectAccessor<App::Record19>(true, App::LoadHalvornConfigurationFileReqFields::file)
            ->setstring(App::Record19Fields::path, path.string());
        Envelope env;
        env->userId = user;
        const XmlAnswer answer = callXml("onMsgLoadConfigurationFile", request, env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::LoadHalvornConfigurationFileResp>();
        Loaded loaded;
        loaded.code = response.getint64(Load::resultCode);
        loaded.content = response.getstring(Load::content);
        // Searched in the raw XML, since the decoded response reads as "" whether the attribute is
        // empty or absent.
        loaded.hasContent = answer.xml.find("content=") != std::string::npos;
        return loaded;
    }
    // A file that is missing or cannot be opened gives "", just as an empty one does, so a caller
    // that must tell them apart checks fs::exists too.
    static std::string contentOf(const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
    TempDir work;  // apart from the database's folder, which is never inside
    // The export and the import folder are both children of work, so work itself and its other
    // children lie outside both.
    fs::path folder, imports;
};

TEST_F(MigrationConfigurationFile, SavesTheTreeAndLoadsItBack) {
    const fs::path file = folder / "central.xml";
    const XmlAnswer saved = save(file);
    EXPECT_EQ(saved.result, 0);
    // A successful save also carries a GenericResp, with code 0.
    EXPECT_EQ(saved.failureAs<App::GenericResp>().first, 0) << saved.xml;

    const std::string tree = contentOf(file);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // 0 means the file starts with the root element.
    EXPECT_EQ(tree.rfind("<HJMHalvornTree number=\"4242\" name=\"Central\" text=\"export of Central\">", 0), 0u)
        << tree;
    // Looked for anywhere in the tree, so other clients and their order do not matter.
    EXPECT_NE(tree.find("<Client id=\"5\" name=\"ma5\" hostName=\"ma5.example\" mediaServer=\"0\"/>"),
              std::string::npos)
        << tree;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // st_mode also holds the file type, so a regular file with these rights reads 0100600. The
    // mask leaves 0600. It is checked before the test itself writes to the file, so the mode is
    // the one the save gave it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An existing file is emptied first.
    std::ofstream(file) << std::string(4096, 'x');
    // A save that wrote over the old bytes without emptying the file would leave x's behind a tree
    // shorter than 4096 bytes, and the comparison would fail. It also requires two saves of the
    // same data to give identical text, so the tree can hold nothing like a save time.
    EXPECT_EQ(save(file).result, 0);
    EXPECT_EQ(contentOf(file), tree);

    const Loaded loaded = load(file);
    EXPECT_EQ(loaded.code, 0);
    // The content is the file's text unchanged, not a tree parsed and written anew.
    EXPECT_EQ(loaded.content, tree);
}

TEST_F(MigrationConfigurationFile, MissingPathsAnswerOneAndEmptyFilesLoadEmpty) {
    // Opening the stream is what creates the file; there is nothing to flush.
    std::ofstream(folder / "empty.xml").flush();
    struct Case {
        const char* what;
        fs::path path;
        int64_t code;
        bool hasContent;
    };
    // Code and hasContent go together: a failure answers 1 without the attribute, while the empty
    // file answers 0 with the attribute present and blank. The content is "" in each case, so it
    // could not tell them apart.
    const Case loads[] = {
        {"a missing file", folder / "missing.xml", 1, false},
        {"an empty file", folder / "empty.xml", 0, true},
        {"a folder is no file", folder, 1, false},
    };
    for (const Case& c : loads) {
        SCOPED_TRACE(c.what);
        const Loaded loaded = load(c.path);
        EXPECT_EQ(loaded.code, c.code);
        EXPECT_EQ(loaded.hasContent, c.hasContent);
        EXPECT_EQ(loaded.content, "");
    }

    // The path lies inside the export folder, so it is the missing parent that makes the save
    // fail. The handler must not create that parent, as the last check shows.
    const XmlAnswer intoMissingFolder = save(folder / "missing" / "central.xml");
    EXPECT_EQ(intoMissingFolder.result, 1);
    EXPECT_EQ(intoMissingFolder.failureAs<App::GenericResp>().first, 1) << intoMissingFolder.xml;
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// Together with the first test, which does the same in the export folder, this shows that either
// folder accepts both saves and loads.
TEST_F(MigrationConfigurationFile, TheImportFolderServesBothWays) {
    const fs::path file = imports / "central.xml";
    EXPECT_EQ(save(file).result, 0);
    const Loaded loaded = load(file);
    EXPECT_EQ(loaded.code, 0);
    EXPECT_EQ(loaded.content, contentOf(file));
    // Needed beside the comparison above, which would also hold if both sides were empty.
    EXPECT_FALSE(loaded.content.empty());
}

// Outside both folders, as written or once ".." and links are followed: code
// 1 with the handler's own line, the file outside neither read nor written.
TEST_F(MigrationConfigurationFile, PathsOutsideTheExportAndImportFoldersAnswerOneAndTouchNothing) {
    // A sibling of the two allowed folders, so the path folder/../outside reaches it.
    const fs::path outside = work.path() / "outside";
    fs::create_directories(outside);
    const fs::path secret = outside / "secret.xml";
    // A known text that shows both kinds of leak: a load would return it, and a save would replace
    // it.
    std::ofstream(secret) << "outside-secret";
    fs::create_symlink(secret, folder / "link.xml");
    fs::create_symlink(outside, folder / "linked");
    // The target does not exist. A save that followed the link would create it, which the loop
    // checks by looking for outside/dangling.xml.
    fs::create_symlink(outside / "dangling.xml", folder / "dangling.xml");
    const fs::path keys = imports / "keys";  // inside the import folder, yet never inside
    fs::create_directories(keys);
    std::ofstream(keys / "password.key") << "outside-secret";
    // Makes the folder under imports the key folder. Its place alone would allow it, so the
    // refusal must come from its being the key folder. The variable holds for the whole process
    // and is removed after the loop; the checks in between are not fatal, so that line is reached.
    setenv("KZ_KEY_DIR", keys.c_str(), 1);
    struct Case {
        const char* what;
        fs::path path;
    } cases[] = {
        {"a path through ..", folder / ".." / "outside" / "secret.xml"},
        {"an absolute path outside", secret},
        {"a link in the folder to a file outside", folder / "link.xml"},
        {"a linked folder", folder / "linked" / "secret.xml"},
        {"a link that leads nowhere yet", folder / "dangling.xml"},
        {"the password key", keys / "password.key"},
        {"the server database", dbPath()},
        {"a file beside the database", tempDir().path() / "beside.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One capture per path covers both the load and the save; their log lines differ, so each
        // can be checked on its own.
        EvLogCapture log;
        const Loaded loaded = load(c.path);
        EXPECT_EQ(loaded.code, 1);
        EXPECT_EQ(loaded.content, "");
        // The line names the path as it was requested, not the place it resolves to.
        EXPECT_TRUE(log.contains("Invalid config file path [" + c.path.string() + "], error Code [1]"));

        const XmlAnswer saved = save(c.path);
        EXPECT_EQ(saved.result, 1);
        EXPECT_EQ(saved.failureAs<App::GenericResp>().first, 1) << saved.xml;
        EXPECT_TRUE(log.contains("Failed to create configuration file [" + c.path.string() + "]"));
        // The files outside are checked again after each path, so the trace names the one that did
        // the damage.
        EXPECT_EQ(contentOf(secret), "outside-secret");
        EXPECT_EQ(contentOf(keys / "password.key"), "outside-secret");
        EXPECT_FALSE(fs::exists(outside / "dangling.xml"));
        EXPECT_FALSE(fs::exists(tempDir().path() / "beside.xml"));
    }
    EXPECT_GT(fs::file_size(dbPath()), 0u);
    unsetenv("KZ_KEY_DIR");

    // Without the folders set, nothing is inside.
    ASSERT_EQ(KZGlobalParam().set(HJM_EXPORT_DEFAULT_PATH, ""), 0);
    ASSERT_EQ(KZGlobalParam().set(HJM_IMPORT_DEFAULT_PATH, ""), 0);
    // The first test saves to this same path with success, so the cleared parameters are what
    // makes it fail here.
    EXPECT_EQ(save(folder / "central.xml").result, 1);
    EXPECT_FALSE(fs::exists(folder / "central.xml"));
}

TEST_F(MigrationConfigurationFile, OnlyAUserWhoMayManageTheCentralServerSavesOrLoads) {
    const fs::path file = folder / "central.xml";
    const XmlAnswer refused = save(file, kAlice);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failureAs<App::GenericResp>().first, 1) << refused.xml;
    // The refusal must come before the file is created, not after.
    EXPECT_FALSE(fs::exists(file));

    // The file now exists inside the export folder, so code 1 comes from the missing right and not
    // from a missing file.
    std::ofstream(file) << "<HJMHalvornTree/>";
    const Loaded loaded = load(file, kAlice);
    EXPECT_EQ(loaded.code, 1);
    EXPECT_EQ(loaded.content, "");
}

// A request that does not decode answers the decoder's code after its line,
// once the caller's rights were checked: a refused caller gets the refusal.
TEST_F(MigrationConfigurationFile, ARequestThatDoesNotDecodeAnswersTheDecodersCode) {
    // Each text is an opening tag that is never closed, so it cannot be parsed. Each line ends in
    // an open bracket, so that the code can be added when it is compared.
    struct Case {
        const char* handler;
        const char* text;
        const char* line;  // the start of the decode line
    } cases[] = {
        {"onMsgSaveConfigurationFile", "<App_SaveHalvornConfigurationToFileReq",
         "Failed to unserialize SaveHalvornConfigurationToFileReq message error["},
        {"onMsgLoadConfigurationFile", "<App_LoadHalvornConfigurationFileReq",
         "Failed to unserialize xml message App::LoadHalvornConfigurationFileReq errorCode ["},
    };
    for (const Case& c : cases) {
        for (const uint32_t user : {kAdmin, kAlice}) {
            const std::string what = std::string(c.handler) + " " + std::to_string(user);
            Envelope env;
            env->userId = user;
            EvLogCapture log;
            const XmlAnswer answer = callXmlText(c.handler, c.text, env);
            const bool saves = std::string(c.handler) == "onMsgSaveConfigurationFile";
            // The two handlers put their code in different places: the save in a GenericResp, the
            // load in its own response.
            const int64_t code =
                saves ? answer.failureAs<App::GenericResp>().first
                      : answer.decode<App::LoadHalvornConfigurationFileResp>().getint64(Load::resultCode);
            // The save also returns its code as the result, while the load returns 0 even though
            // decoding failed.
            EXPECT_EQ(answer.result, saves ? code : 0) << what;
            if (user == kAlice) {
                EXPECT_EQ(code, 1) << what;
                // No decode line for the refused user shows that the rights are checked before the
                // text is decoded.
                EXPECT_FALSE(log.contains(c.line)) << what;
            } else {
                EXPECT_NE(code, 0) << what;
                // The decoder's code must differ from 1 as well, or it could not be told from a
                // refusal.
                EXPECT_NE(code, 1) << what;
                // With a decoder code of 7, for example, the load line would have to end in
                // "errorCode [7]".
                EXPECT_TRUE(log.contains(c.line + std::to_string(code) + "]")) << what;
            }
        }
    }
}

}  // namespace migration_configuration_file_test
