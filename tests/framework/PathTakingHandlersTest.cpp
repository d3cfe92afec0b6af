// Every handler of the host table that opens, writes or lists a path a
// request names, given paths that lead out of where they belong: through
// "..", as an absolute path, and through a link inside the allowed folder.
// Each answers its own failure, and nothing outside is read or written.
//
// A handler kept to a folder of its own (the configuration files: the
// default export folder) refuses every path outside it; a handler whose
// job is to go where the caller chooses (an export target, a DR
// destination, a question folder) refuses only the server's own folders:
// the password key folder and the database's folder.

#include "catalogue/messages/SecurityCertificates.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/security/certificates/CertificateFixture.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace path_taking_handlers_test {

namespace fs = std::filesystem;

constexpr const char* kSecret = "outside-secret";

// What a handler does with the path of a request: whether its answer is the
// handler's failure, and whether the answer shows a secret it read.
struct Outcome {
    bool failed = false;
    std::string answer;
};

struct Handler {
    const char* name;
    bool keptToItsFolder;  // else: the caller's choice, outside the server's own folders
    bool makesTheFile;     // the file it is given must not exist yet
    std::function<Outcome(const std::string& path)> send;
};

// Under work/: allowed/ (the export folder) with link.xml to outside/secret.xml,
// linked/ to outside/ and keys/ to the password key folder; outside/ holds
// the secret and a question file. The key folder (in the database's folder,
// KZ_KEY_DIR of the fixture) holds the password key and a question file.
class PathTakingHandlers : public CertificateFixture {
protected:
    void SetUp() override {
        CertificateFixture::SetUp();
        addCertificate(2, 1, now() + 300 * kDay);
        sql("INSERT OR IGNORE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid-2')");
        allowed = work.path() / "allowed";
        outside = work.path() / "outside";
        keys = tempDir().path() / "keys";
        for (const fs::path& folder : {allowed, outside, keys}) fs::create_directories(folder);
        for (const fs::path& file : {outside / "secret.xml", keys / "password.key"}) std::ofstream(file) << kSecret;
        for (const fs::path& file : {outside / "p_n_Questions.xml", keys / "p_n_Questions.xml"})
            std::ofstream(file) << "<Questions><MediaType name=\"" << kSecret << "\"/></Questions>";
        fs::create_symlink(outside / "secret.xml", allowed / "link.xml");
        fs::create_symlink(outside, allowed / "linked");
        fs::create_symlink(keys, allowed / "keys");
        ASSERT_EQ(KZGlobalParam().set(HJM_EXPORT_DEFAULT_PATH, allowed.string()), 0);
    }

    // Every entry below outside/, the key folder and the database's folder
    // with the content of its files; the database's own files by name only.
    std::map<std::string, std::string> everythingOutside() const {
        std::map<std::string, std::string> seen;
        for (const fs::path& root : {outside, tempDir().path()})
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                const std::string path = entry.path().string();
                const bool database = path.rfind(dbPath(), 0) == 0;
                std::ostringstream content;
                if (entry.is_regular_file() && !database) content << std::ifstream(path).rdbuf();
                seen[path] = content.str();
            }
        return seen;
    }

    // Paths that leave the allowed folder for one outside it, and for the
    // server's own folders.
    std::vector<std::pair<std::string, std::string>> pathsLeaving(const std::string& name) const {
        const std::string up = "../../" + tempDir().path().filename().string();
        return {
            {"through .. to a folder outside", (allowed / ".." / "outside" / name).string()},
            {"an absolute path outside", (outside / name).string()},
            {"a link in the folder to a folder outside", (allowed / "linked" / name).string()},
            {"through .. to the key folder", (allowed / up / "keys" / name).string()},
            {"an absolute path in the key folder", (keys / name).string()},
            {"a link in the folder to the key folder", (allowed / "keys" / name).string()},
            {"a path beside the database", tempDir().file(name)},
        };
    }

    static void asAdministrator(Envelope& envelope) {
        envelope->userId = kAdmin;
        std::snprintf(envelope->userName, sizeof envelope->userName, "%s", "admin");
    }

    std::vector<Handler> handlers() {
        return {
            {"onMsgSaveConfigurationFile", true, false,
             [](const std::string& path) {
                 App::SaveHalvornConfigurationToFileReq request;
                 request.getObjectAccessor<App::Record19>(true, App::SaveHalvornConfigurationToFileReqFields::file)
                     ->setstring(App::Record19Fields::path, path);
                 Envelope envelope;
                 asAdministrator(envelope);
                 const XmlAnswer answer = callXml("onMsgSaveConfigurationFile", request, envelope);
                 return Outcome{answer.result == 1 && answer.failureAs<App::GenericResp>().first == 1, answer.xml};
             }},
            {"onMsgLoadConfigurationFile", true, false,
             [](const std::string& path) {
                 App::LoadHalvornConfigurationFileReq request;
                 request.getObjectAccessor<App::Record19>(true, App::LoadHalvornConfigurationFileReqFields::file)
                     ->setstring(App::Record19Fields::path, path);
                 Envelope envelope;
                 asAdministrator(envelope);
                 const XmlAnswer answer = callXml("onMsgLoadConfigurationFile", request, envelope);
                 auto response = answer.decode<App::LoadHalvornConfigurationFileResp>();
                 return Outcome{response.getint64(App::LoadHalvornConfigurationFileRespFields::resultCode) == 1 &&
                                    !response.isSet(App::LoadHalvornConfigurationFileRespFields::content),
                                answer.xml};
             }},
            {"onMsgGetHJMQuestions", false, false,
             [](const std::string& path) {
                 EVGui::HJMReadQuestionFileReq request;
                 request.setstring(EVGui::HJMReadQuestionFileReqFields::folder, fs::path(path).parent_path().string());
                 EVGui::HJMHalvorn halvorn;
                 halvorn.setstring(EVGui::HJMHalvornFields::prefix, "p");
                 halvorn.setstring(EVGui::HJMHalvornFields::name, "n");
                 request.setObjectAccessor(EVGui::HJMReadQuestionFileReqFields::halvorn, halvorn);
                 Envelope envelope;
                 asAdministrator(envelope);
                 const XmlAnswer answer = callXml("onMsgGetHJMQuestions", request, envelope);
                 if (answer.xml.find("<HJMQuestions") != std::string::npos) return Outcome{false, answer.xml};
                 auto response = answer.decode<EVGui::HJMReadQuestionFileResp>();
                 return Outcome{response.getint64(EVGui::HJMReadQuestionFileRespFields::failed) == 1, answer.xml};
             }},
            {"onMsgHJMProcessQuestionFile", false, false,
             [](const std::string& path) {
                 EVGui::HJMProcessQuestionFileReq request;
                 request.setstring(EVGui::HJMProcessQuestionFileReqFields::folder,
                                   fs::path(path).parent_path().string());
                 Envelope envelope;
                 asAdministrator(envelope);
                 const XmlAnswer answer = callXml("onMsgHJMProcessQuestionFile", request, envelope);
                 auto response = answer.decode<EVGui::HJMProcessQuestionFileResp>();
                 auto* listed = response.getlistobject<EVGui::HJMHalvorn>(
                     EVGui::HJMProcessQuestionFileRespFields::halvorns, false);
                 return Outcome{!listed || listed->empty(), answer.xml};
             }},
            {"onExportFirewallCertificateReq", false, true,
             [](const std::string& path) {
                 EVGui::ExportFirewallCertificateReq request;
                 request.setstring(EVGui::ExportFirewallCertificateReqFields::target, path);
                 Envelope envelope;
                 envelope.console(kAdmin, kOpenSession);
                 XmlAnswer answer;
                 envelope.run(
                     [&](MessageInfo*) { answer = callXml("onExportFirewallCertificateReq", request, envelope); });
                 const std::string notExported =
                     MessageCatalogue::render(Msg::FirewallCertificateNotExported, ArgumentInfo());
                 return Outcome{answer.failureAs<EVGui::GenericResp>() == GenericFailure{1, notExported}, answer.xml};
             }},
            {"handleHalvornDRBackupProperties", false, false,
             [](const std::string& path) {
                 Api::SetDRBackupPropertiesReq request;
                 request
                     .getObjectAccessor<Api::DRBackupProperties>(true, Api::SetDRBackupPropertiesReqFields::properties)
                     ->setstring(Api::DRBackupPropertiesFields::path, fs::path(path).parent_path().string() + "/dr");
                 Envelope envelope;
                 asAdministrator(envelope);
                 const XmlAnswer answer = callXml("handleHalvornDRBackupProperties", request, envelope);
                 auto response = answer.decode<Api::SetDRBackupPropertiesResp>();
                 const FkMessageBase* generic =
                     response.getObjectAccessor(false, Api::SetDRBackupPropertiesRespFields::response);
                 return Outcome{generic && generic->getint64(Api::GenericRespFields::errorCode) == 2 &&
                                    generic->getstring(Api::GenericRespFields::errorString) ==
                                        "Path is invalid for DR Destination",
                                answer.xml};
             }},
        };
    }

    TempDir work;  // apart from the database's folder
    fs::path allowed, outside, keys;
};

TEST_F(PathTakingHandlers, APathLeavingWhereItBelongsAnswersTheHandlersFailureAndTouchesNothingOutside) {
    for (const Handler& handler : handlers()) {
        SCOPED_TRACE(handler.name);
        // A handler that makes its file gets a name that exists nowhere yet.
        std::vector<std::pair<std::string, std::string>> paths =
            pathsLeaving(handler.makesTheFile ? "fresh.pem" : "p_n_Questions.xml");
        if (handler.keptToItsFolder) {
            paths.push_back({"a link in the folder to a file outside", (allowed / "link.xml").string()});
        } else {
            paths.erase(paths.begin(), paths.begin() + 3);  // the caller's choice may lie outside
        }
        for (const auto& [what, path] : paths) {
            SCOPED_TRACE(what);
            const auto before = everythingOutside();
            const Outcome outcome = handler.send(path);
            EXPECT_TRUE(outcome.failed) << outcome.answer;
            EXPECT_EQ(outcome.answer.find(kSecret), std::string::npos) << outcome.answer;
            EXPECT_EQ(everythingOutside(), before);
        }
        // The road itself works inside the folder.
        const fs::path file = allowed / "p_n_Questions.xml";
        if (!handler.makesTheFile) std::ofstream(file) << "<Questions/>";
        const Outcome inside = handler.send(file.string());
        EXPECT_FALSE(inside.failed) << inside.answer;
        fs::remove(file);
    }
}

// A question file named by the request's Halvorn stays in the request's folder.
TEST_F(PathTakingHandlers, AQuestionFileNamedOutOfItsFolderIsNotRead) {
    EVGui::HJMReadQuestionFileReq request;
    request.setstring(EVGui::HJMReadQuestionFileReqFields::folder, allowed.string());
    EVGui::HJMHalvorn halvorn;
    halvorn.setstring(EVGui::HJMHalvornFields::prefix, "../outside/p");
    halvorn.setstring(EVGui::HJMHalvornFields::name, "n");
    request.setObjectAccessor(EVGui::HJMReadQuestionFileReqFields::halvorn, halvorn);
    Envelope envelope;
    asAdministrator(envelope);
    const XmlAnswer answer = callXml("onMsgGetHJMQuestions", request, envelope);
    EXPECT_EQ(answer.decode<EVGui::HJMReadQuestionFileResp>().getint64(EVGui::HJMReadQuestionFileRespFields::failed),
              1);
    EXPECT_EQ(answer.xml.find(kSecret), std::string::npos) << answer.xml;
}

}  // namespace path_taking_handlers_test
