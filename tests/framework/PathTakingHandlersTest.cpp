// Every handler of the host table that opens, writes or lists a path a
// request names, given paths that lead out of where they belong: through
// "..", as an absolute path, and through a link inside the allowed folder.
// Each answers its own failure, and nothing outside is read or written.
//
// A handler kept to a folder of its own (the configuration files: the
// default export folder; the key pairs: the key-pair folder; the console
// download: the console package of the software cache) refuses every path
// outside it; a handler whose job is to go where the caller chooses (an
// export target, a DR destination, a question folder) refuses only the
// server's own folders: the password key folder and the database's folder.
// A folder swapped for a link while files are saved and loaded leads nowhere
// outside either, and a FIFO is refused at once.

#include "catalogue/messages/SecurityCertificates.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/security/certificates/CertificateFixture.h"
#include "tests/support/HandlerHarness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace path_taking_handlers_test {

namespace fs = std::filesystem;

constexpr const char* kSecret = "outside-secret";
const fs::path kCallersChoice;  // no folder: the caller's choice

// What a handler does with the path of a request: whether its answer is the
// handler's failure, and whether the answer shows a secret it read.
struct Outcome {
    bool failed = false;
    std::string answer;
};

struct Handler {
    const char* name;
    fs::path folder;    // the folder it is kept to; none: the caller's choice, outside the server's own folders
    bool makesTheFile;  // the file it is given must not exist yet
    std::function<Outcome(const std::string& path)> send;
};

// Under work/: the folders the handlers are kept to (allowed/, the export
// folder; keypairs/; the console package patches/ConsolePackage/1/9), each
// with link.xml to outside/secret.xml, linked/ to outside/ and keys/ to the
// password key folder; outside/ holds the secret and a question file. The
// key folder (in the database's folder, KZ_KEY_DIR of the fixture) holds the
// password key the fixture made, a secret and a question file.
class PathTakingHandlers : public CertificateFixture {
protected:
    void SetUp() override {
        CertificateFixture::SetUp();
        Jov::RegisterSubsystem();
        addCertificate(2, 1, now() + 300 * kDay);
        sql("INSERT OR IGNORE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid-2')");
        allowed = work.path() / "allowed";
        keyPairs = work.path() / "keypairs";
        consolePackage = work.path() / "patches" / "ConsolePackage" / "1" / "9";
        outside = work.path() / "outside";
        keys = tempDir().path() / "keys";
        ASSERT_TRUE(fs::exists(keys / "password.key"));
        fs::create_directories(outside);
        for (const fs::path& file : {outside / "secret.xml", keys / "secret.xml"}) std::ofstream(file) << kSecret;
        for (const fs::path& file : {outside / "p_n_Questions.xml", keys / "p_n_Questions.xml"})
            std::ofstream(file) << "<Questions><MediaType name=\"" << kSecret << "\"/></Questions>";
        for (const fs::path& folder : {allowed, keyPairs, consolePackage}) {
            fs::create_directories(folder);
            fs::create_symlink(outside / "secret.xml", folder / "link.xml");
            fs::create_symlink(outside, folder / "linked");
            fs::create_symlink(keys, folder / "keys");
        }
        ASSERT_EQ(KZGlobalParam().set(HJM_EXPORT_DEFAULT_PATH, allowed.string()), 0);
        ASSERT_EQ(KZGlobalParam().set(VM_KEY_PAIR_FOLDER, keyPairs.string()), 0);
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory((work.path() / "patches").string()), 0);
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

    // Paths that leave `folder` for one outside it, and for the server's own
    // folders.
    std::vector<std::pair<std::string, std::string>> pathsLeaving(const fs::path& folder,
                                                                  const std::string& name) const {
        return {
            {"through .. to a folder outside", (folder / outside.lexically_relative(folder) / name).string()},
            {"an absolute path outside", (outside / name).string()},
            {"a link in the folder to a folder outside", (folder / "linked" / name).string()},
            {"through .. to the key folder", (folder / keys.lexically_relative(folder) / name).string()},
            {"an absolute path in the key folder", (keys / name).string()},
            {"a link in the folder to the key folder", (folder / "keys" / name).string()},
            {"a path beside the database", tempDir().file(name)},
        };
    }

    // The answer of `handler` to `request` sent by the administrator.
    static XmlAnswer byAdministrator(const char* handler, const FkMessageBase& request) {
        Envelope envelope;
        envelope->userId = kAdmin;
        std::snprintf(envelope->userName, sizeof envelope->userName, "%s", "admin");
        return callXml(handler, request, envelope);
    }

    std::vector<Handler> handlers() {
        return {
            {"onMsgSaveConfigurationFile", allowed, false,
             [](const std::string& path) {
                 App::SaveHalvornConfigurationToFileReq request;
                 request.getObjectAccessor<App::Record19>(true, App::SaveHalvornConfigurationToFileReqFields::file)
                     ->setstring(App::Record19Fields::path, path);
                 const XmlAnswer answer = byAdministrator("onMsgSaveConfigurationFile", request);
                 return Outcome{answer.result == 1 && answer.failureAs<App::GenericResp>().first == 1, answer.xml};
             }},
            {"onMsgLoadConfigurationFile", allowed, false,
             [](const std::string& path) {
                 App::LoadHalvornConfigurationFileReq request;
                 request.getObjectAccessor<App::Record19>(true, App::LoadHalvornConfigurationFileReqFields::file)
                     ->setstring(App::Record19Fields::path, path);
                 const XmlAnswer answer = byAdministrator("onMsgLoadConfigurationFile", request);
                 auto response = answer.decode<App::LoadHalvornConfigurationFileResp>();
                 return Outcome{response.getint64(App::LoadHalvornConfigurationFileRespFields::resultCode) == 1 &&
                                    !response.isSet(App::LoadHalvornConfigurationFileRespFields::content),
                                answer.xml};
             }},
            {"onMsgGetHJMQuestions", kCallersChoice, false,
             [](const std::string& path) {
                 EVGui::HJMReadQuestionFileReq request;
                 request.setstring(EVGui::HJMReadQuestionFileReqFields::folder, fs::path(path).parent_path().string());
                 EVGui::HJMHalvorn halvorn;
                 halvorn.setstring(EVGui::HJMHalvornFields::prefix, "p");
                 halvorn.setstring(EVGui::HJMHalvornFields::name, "n");
                 request.setObjectAccessor(EVGui::HJMReadQuestionFileReqFields::halvorn, halvorn);
                 const XmlAnswer answer = byAdministrator("onMsgGetHJMQuestions", request);
                 if (answer.xml.find("<HJMQuestions") != std::string::npos) return Outcome{false, answer.xml};
                 auto response = answer.decode<EVGui::HJMReadQuestionFileResp>();
                 return Outcome{response.getint64(EVGui::HJMReadQuestionFileRespFields::failed) == 1, answer.xml};
             }},
            {"onMsgHJMProcessQuestionFile", kCallersChoice, false,
             [](const std::string& path) {
                 EVGui::HJMProcessQuestionFileReq request;
                 request.setstring(EVGui::HJMProcessQuestionFileReqFields::folder,
                                   fs::path(path).parent_path().string());
                 const XmlAnswer answer = byAdministrator("onMsgHJMProcessQuestionFile", request);
                 auto response = answer.decode<EVGui::HJMProcessQuestionFileResp>();
                 auto* listed = response.getlistobject<EVGui::HJMHalvorn>(
                     EVGui::HJMProcessQuestionFileRespFields::halvorns, false);
                 return Outcome{!listed || listed->empty(), answer.xml};
             }},
            {"onExportFirewallCertificateReq", kCallersChoice, true,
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
            {"handleHalvornDRBackupProperties", kCallersChoice, false,
             [](const std::string& path) {
                 Api::SetDRBackupPropertiesReq request;
                 request
                     .getObjectAccessor<Api::DRBackupProperties>(true, Api::SetDRBackupPropertiesReqFields::properties)
                     ->setstring(Api::DRBackupPropertiesFields::path, fs::path(path).parent_path().string() + "/dr");
                 const XmlAnswer answer = byAdministrator("handleHalvornDRBackupProperties", request);
                 auto response = answer.decode<Api::SetDRBackupPropertiesResp>();
                 const FkMessageBase* generic =
                     response.getObjectAccessor(false, Api::SetDRBackupPropertiesRespFields::response);
                 return Outcome{generic && generic->getint64(Api::GenericRespFields::errorCode) == 2 &&
                                    generic->getstring(Api::GenericRespFields::errorString) ==
                                        "Path is invalid for DR Destination",
                                answer.xml};
             }},
            {"onMsgSaveKeyPairReq", keyPairs, false,
             [](const std::string& path) {
                 Jov::SaveKeyPairReq request;
                 KzEntities::Record81 owner;
                 owner.setint64(KzEntities::Record81Fields::entityId, 4);
                 request.setObjectAccessor(Jov::SaveKeyPairReqFields::entity, owner);
                 KzEntities::RegionEntity region;
                 region.setint64(KzEntities::RegionEntityFields::regionId, 2);
                 request.setObjectAccessor(Jov::SaveKeyPairReqFields::region, region);
                 request.setint64(Jov::SaveKeyPairReqFields::readWithoutCredentials, 1);
                 request.setstring(Jov::SaveKeyPairReqFields::path, path);
                 const XmlAnswer answer = byAdministrator("onMsgSaveKeyPairReq", request);
                 const bool refused = answer.result == 1 && answer.failureAs<EVGui::GenericResp>().first == 1 &&
                                      number("SELECT count(*) FROM App_VMKeyPair") == 0;
                 return Outcome{refused, answer.xml};
             }},
            {"onDowloadGUIPatchesRequest", consolePackage, false,
             [this](const std::string& path) {
                 // A name is relative to the package; one that is not below it goes as it is.
                 const std::string below = consolePackage.string() + "/";
                 const std::string name = path.rfind(below, 0) == 0 ? path.substr(below.size()) : path;
                 EVGui::GPDownloadReq request;
                 request.setliststring(EVGui::GPDownloadReqFields::files, {name});
                 request.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GPDownloadReqFields::versionInfo)
                     ->setint64(EVGui::GPVersionInfoFields::osType, 9);
                 Envelope envelope;
                 envelope.console(kAdmin, kOpenSession);
                 const StreamedAnswer streamed = callStreamed("onDowloadGUIPatchesRequest", request, envelope);
                 std::string sent;
                 for (const std::string& message : streamed.messages()) {
                     EVGui::PatchFile piece;
                     if (piece.unserialize(message) == 0) sent += piece.getbstring(EVGui::PatchFileFields::data);
                 }
                 return Outcome{streamed.answer.result == 1 && streamed.messages().empty(), sent};
             }},
        };
    }

    TempDir work;  // apart from the database's folder
    fs::path allowed, keyPairs, consolePackage, outside, keys;
};

TEST_F(PathTakingHandlers, APathLeavingWhereItBelongsAnswersTheHandlersFailureAndTouchesNothingOutside) {
    for (const Handler& handler : handlers()) {
        SCOPED_TRACE(handler.name);
        // A handler that makes its file gets a name that exists nowhere yet.
        const fs::path folder = handler.folder.empty() ? allowed : handler.folder;
        std::vector<std::pair<std::string, std::string>> paths =
            pathsLeaving(folder, handler.makesTheFile ? "fresh.pem" : "p_n_Questions.xml");
        if (!handler.folder.empty()) {
            paths.push_back({"a link in the folder to a file outside", (folder / "link.xml").string()});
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
        const fs::path file = folder / "p_n_Questions.xml";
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
    const XmlAnswer answer = byAdministrator("onMsgGetHJMQuestions", request);
    EXPECT_EQ(answer.decode<EVGui::HJMReadQuestionFileResp>().getint64(EVGui::HJMReadQuestionFileRespFields::failed),
              1);
    EXPECT_EQ(answer.xml.find(kSecret), std::string::npos) << answer.xml;
}

// Every handler that opens the file it is given refuses a FIFO there without
// waiting for a peer on it (one that waits is let go after a while, failing).
TEST_F(PathTakingHandlers, AFifoIsRefusedAtOnce) {
    // The listing only names the files; the DR destination is a folder.
    const std::set<std::string> notOpening = {"onMsgHJMProcessQuestionFile", "handleHalvornDRBackupProperties"};
    for (const Handler& handler : handlers()) {
        if (notOpening.count(handler.name)) continue;
        SCOPED_TRACE(handler.name);
        const fs::path fifo = (handler.folder.empty() ? allowed : handler.folder) /
                              (handler.makesTheFile ? "fresh.pem" : "p_n_Questions.xml");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        auto sent = std::async(std::launch::async, [&] { return handler.send(fifo.string()); });
        const bool waited = sent.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
        EXPECT_FALSE(waited) << "the handler waits on the FIFO";
        if (waited) {
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            sent.wait();
            if (reader >= 0) ::close(reader);
        }
        EXPECT_TRUE(sent.get().failed);
        fs::remove(fifo);
    }
}

// A thread swaps a folder of the export folder with a link to the password
// key folder while configuration files are saved and loaded in it: the key
// is never answered nor overwritten, and nothing is made beside it.
TEST_F(PathTakingHandlers, AFolderSwappedForALinkToTheKeyFolderLeadsSavesAndLoadsNowhere) {
    fs::create_directories(allowed / "export");
    fs::create_directory_symlink(keys, allowed / "swap");
    std::ostringstream key;
    key << std::ifstream(keys / "password.key", std::ios::binary).rdbuf();
    const auto before = everythingOutside();
    const std::string path = (allowed / "export" / "password.key").string();
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        const std::string one = (allowed / "export").string(), other = (allowed / "swap").string();
        while (!done) ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    bool answeredTheKey = false;
    for (int k = 0; k < 300; ++k) {
        App::SaveHalvornConfigurationToFileReq save;
        save.getObjectAccessor<App::Record19>(true, App::SaveHalvornConfigurationToFileReqFields::file)
            ->setstring(App::Record19Fields::path, path);
        byAdministrator("onMsgSaveConfigurationFile", save);
        App::LoadHalvornConfigurationFileReq load;
        load.getObjectAccessor<App::Record19>(true, App::LoadHalvornConfigurationFileReqFields::file)
            ->setstring(App::Record19Fields::path, path);
        const auto loaded =
            byAdministrator("onMsgLoadConfigurationFile", load).decode<App::LoadHalvornConfigurationFileResp>();
        answeredTheKey =
            answeredTheKey || loaded.getstring(App::LoadHalvornConfigurationFileRespFields::content) == key.str();
    }
    done = true;
    swapper.join();
    EXPECT_FALSE(answeredTheKey);
    EXPECT_EQ(everythingOutside(), before);
}

}  // namespace path_taking_handlers_test
