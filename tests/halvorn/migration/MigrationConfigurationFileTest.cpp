// The Halvorn's configuration tree saved into a file and read back, on real
// files in a temporary folder: a missing folder or file answers 1, an empty
// file loads as empty content, a saved file is created with mode 0600, and
// only a user who may manage the central server saves or loads.

#include "msg/App.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace migration_configuration_file_test {

namespace fs = std::filesystem;
namespace Save = App::SaveHalvornConfigurationToFileReqFields;
namespace Load = App::LoadHalvornConfigurationFileRespFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;

struct Loaded {
    int64_t code = -1;
    std::string content;
    bool hasContent = false;
};

class MigrationConfigurationFile : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT OR REPLACE INTO APP_Halvorn (id, number, aliasName) VALUES (2, 4242, 'Central')");
        sql("INSERT OR REPLACE INTO APP_Client (id, name, net_hostname) VALUES (5, 'ma5', 'ma5.example')");
        folder = tempDir().path() / "configuration";
        fs::create_directories(folder);
    }
    static XmlAnswer save(const fs::path& path, uint32_t user = kAdmin) {
        App::SaveHalvornConfigurationToFileReq request;
        request.getObjectAccessor<App::Record19>(true, Save::file)->setstring(App::Record19Fields::path, path.string());
        request.setstring(Save::treeRequest, "export of Central");
        Envelope env;
        env->userId = user;
        return callXml("onMsgSaveConfigurationFile", request, env);
    }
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
        loaded.hasContent = answer.xml.find("content=") != std::string::npos;
        return loaded;
    }
    static std::string contentOf(const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
    fs::path folder;
};

TEST_F(MigrationConfigurationFile, SavesTheTreeAndLoadsItBack) {
    const fs::path file = folder / "central.xml";
    const XmlAnswer saved = save(file);
    EXPECT_EQ(saved.result, 0);
    EXPECT_EQ(saved.failureAs<App::GenericResp>().first, 0) << saved.xml;

    const std::string tree = contentOf(file);
    EXPECT_EQ(tree.rfind("<HJMHalvornTree number=\"4242\" name=\"Central\" text=\"export of Central\">", 0), 0u)
        << tree;
    EXPECT_NE(tree.find("<Client id=\"5\" name=\"ma5\" hostName=\"ma5.example\" mediaServer=\"0\"/>"),
              std::string::npos)
        << tree;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An existing file is emptied first.
    std::ofstream(file) << std::string(4096, 'x');
    EXPECT_EQ(save(file).result, 0);
    EXPECT_EQ(contentOf(file), tree);

    const Loaded loaded = load(file);
    EXPECT_EQ(loaded.code, 0);
    EXPECT_EQ(loaded.content, tree);
}

TEST_F(MigrationConfigurationFile, MissingPathsAnswerOneAndEmptyFilesLoadEmpty) {
    std::ofstream(folder / "empty.xml").flush();
    struct Case {
        const char* what;
        fs::path path;
        int64_t code;
        bool hasContent;
    };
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

    const XmlAnswer intoMissingFolder = save(folder / "missing" / "central.xml");
    EXPECT_EQ(intoMissingFolder.result, 1);
    EXPECT_EQ(intoMissingFolder.failureAs<App::GenericResp>().first, 1) << intoMissingFolder.xml;
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(MigrationConfigurationFile, OnlyAUserWhoMayManageTheCentralServerSavesOrLoads) {
    const fs::path file = folder / "central.xml";
    const XmlAnswer refused = save(file, kAlice);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failureAs<App::GenericResp>().first, 1) << refused.xml;
    EXPECT_FALSE(fs::exists(file));

    std::ofstream(file) << "<HJMHalvornTree/>";
    const Loaded loaded = load(file, kAlice);
    EXPECT_EQ(loaded.code, 1);
    EXPECT_EQ(loaded.content, "");
}

TEST_F(MigrationConfigurationFile, ARequestThatDoesNotDecodeAnswersTheDecodersCode) {
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer saved = callXmlText("onMsgSaveConfigurationFile", "<App_SaveHalvornConfigurationToFileReq", env);
    EXPECT_NE(saved.result, 0);
    EXPECT_EQ(saved.failureAs<App::GenericResp>().first, saved.result) << saved.xml;
}

}  // namespace migration_configuration_file_test
