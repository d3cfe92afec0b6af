/*
 * Plays the console's self-update against a patch cache built in a temporary folder. One request
 * compares the console's files with the server's package and answers what to fetch and what to
 * remove; another streams the files asked for. SetUp lays out the package, its description, the
 * update files, the gate and the platform settings, and each case changes some of these before it
 * asks. The settings file is registered outside the fixture, so it is given up again at the end of
 * each case.
 */
#include "msg/EVGui.h"
#include "msg/UpdatePatches.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace console_self_patching_test {

namespace Version = EVGui::GPVersionInfoFields;
using Names = std::vector<std::string>;

// The central server runs 11.0.0, transaction 11_2040, maintenance pack 3
// (UP_Transaction 3_5). The cache's Linux console package (type 9) of that
// transaction holds a.dll (c1), b.dll (c2) and new.dll (c3); the Linux
// update files are CU2/BinaryPayload/b.jar, CU3/BinaryPayload/a.jar and
// InstallUpdates.exe.
class ConsoleSelfPatching : public ServerDbTest {
protected:
    void SetUp() override {
        // Must come first: the settings and parameters written below need the database and its
        // temporary folder.
        ServerDbTest::SetUp();
        patches = work.file("patches");
        package = patches + "/ConsolePackage/11_2040/9";
        describe(package, {{"a.dll", "c1"}, {"b.dll", "c2"}, {"new.dll", "c3"}});
        // Each file holds its own name as its content, which lets the download case check the data
        // it receives without a second table.
        for (const char* name : {"a.dll", "b.dll", "new.dll"}) write(package + "/" + name, name);
        updateFiles(9, {"CU2/BinaryPayload/b.jar", "CU3/BinaryPayload/a.jar", "InstallUpdates.exe"});
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(patches), 0);
        gate("TRUE");
        settings("3_5");
        envelope.console(1);
    }
    void TearDown() override {
        // The registered settings file lies in the case's temporary folder, so the path is
        // withdrawn before the base class cleans up.
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Writes the package's BinaryInfo.xml, replacing an earlier one. The checksums are free texts,
    // not computed from the files: a.dll is described as c1 whatever it contains, so the cases
    // choose what counts as changed.
    static void describe(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<UpdatePatches::BinaryV11> listed(files.size());
        for (size_t k = 0; k < files.size(); ++k) {
            listed[k].setstring(UpdatePatches::BinaryV11Fields::fileName, files[k].first);
            listed[k].setstring(UpdatePatches::BinaryV11Fields::checksum, files[k].second);
        }
        UpdatePatches::BinaryInfo description;
        description.setlistobject(UpdatePatches::BinaryInfoFields::files, listed);
        std::string xml;
        ASSERT_EQ(description.serialize(xml, false), 0);
        write(folder + "/BinaryInfo.xml", xml);
    }
    void updateFiles(int osType, const Names& names) {
        const std::string folder = patches + "/ConsoleUpdates/" + std::to_string(osType);
        // The folder of this type is emptied first, so that update files of an earlier case in a
        // loop cannot be selected in the next one.
        std::filesystem::remove_all(folder);
        for (const std::string& name : names) write(folder + "/" + name, name);
    }
    void gate(const char* value) {
        // The old row goes in either case; with null nothing is written back, which gives the case
        // of a missing parameter.
        sql("DELETE FROM QZGlobalParam WHERE name = 'bEnableGUISelfPatching'");
        if (value) {
            ASSERT_EQ(KZGlobalParam().set("bEnableGUISelfPatching", value), 0);
        }
    }
    // The pack is the part before the underscore: 3_5 means pack 3, and _5 means none.
    // SP_Transaction names the folder below ConsolePackage that the server looks in, so it has to
    // match the one made in SetUp.
    void settings(const std::string& maintenancePack) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[]\nsProductVersion = 11.0.0\n[UpdateBinTran]\nSP_Transaction = 11_2040\n"
                            << "[~/UpdateBinTran]\nUP_Transaction = " << maintenancePack << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }

    struct Lists {
        std::string version;  // "VERSION TRANSACTION", empty when unset
        Names fetch, remove;
    };
    // Separate from compare, so that the case that checks the whole outcome can send the same
    // request and keep the raw answer.
    static EVGui::GUIPatchingReq patchingRequest(const std::string& version, const std::string& transaction, int osType,
                                                 const std::vector<std::pair<std::string, std::string>>& files) {
        EVGui::GUIPatchingReq request;
        auto* console = request.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GUIPatchingReqFields::versionInfo);
        console->setstring(Version::version, version);
        console->setstring(Version::transaction, transaction);
        console->setint64(Version::osType, osType);
        std::vector<EVGui::ClientFileInfo> listed(files.size());
        for (size_t k = 0; k < files.size(); ++k) {
            listed[k].setstring(EVGui::ClientFileInfoFields::fileName, files[k].first);
            listed[k].setstring(EVGui::ClientFileInfoFields::checksum, files[k].second);
        }
        request.getObjectAccessor<EVGui::GPFiles>(true, EVGui::GUIPatchingReqFields::files)
            ->setlistobject(EVGui::GPFilesFields::files, listed);
        return request;
    }
    Lists compare(const std::string& version, const std::string& transaction, int osType,
                  const std::vector<std::pair<std::string, std::string>>& files) {
        const XmlAnswer answer =
            callXml("onGUIPatchingRequest", patchingRequest(version, transaction, osType, files), envelope);
        EXPECT_EQ(answer.result, 0);
        auto reply = answer.decode<EVGui::GUIPatchingResp>();
        Lists lists;
        auto* server = reply.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GUIPatchingRespFields::versionInfo);
        // An unset version leaves the text empty; without the test it would be a lone blank and
        // look like an answer.
        if (server->isSet(Version::version))
            lists.version = server->getstring(Version::version) + " " + server->getstring(Version::transaction);
        // With false a list that is not set is not created, so null is possible and leaves the
        // names empty.
        if (auto* fetch = reply.getliststring(EVGui::GUIPatchingRespFields::fetchList, false)) lists.fetch = *fetch;
        if (auto* remove = reply.getliststring(EVGui::GUIPatchingRespFields::removeList, false)) lists.remove = *remove;
        // Only the removals are sorted, so their order in the reply is not checked, while the
        // order of the fetch list is.
        std::sort(lists.remove.begin(), lists.remove.end());
        return lists;
    }

    TempDir work;  // apart from the database's folder, which no download reads
    std::string patches, package;
    Envelope envelope;
};

// Against the package, a.dll is equal, b.dll has another checksum, gone.dll is unknown there and
// new.dll is missing on the console.
const std::vector<std::pair<std::string, std::string>> kConsoleFiles = {
    {"a.dll", "c1"}, {"b.dll", "old"}, {"gone.dll", "x"}};

TEST_F(ConsoleSelfPatching, ChangedMissingAndUpdateFiles) {
    const Lists lists = compare("11.0.2", "1990", 9, kConsoleFiles);
    EXPECT_EQ(lists.version, "11.0.0 11_2040");
    // Package files come first, then the update files. Pack 3 selects CU3 and leaves CU2 out, and
    // the installer is added along with the payload.
    EXPECT_EQ(lists.fetch, (Names{"b.dll", "new.dll", "BinaryPayload/LooseUpdates/CU3/BinaryPayload/a.jar",
                                  "BinaryPayload/LooseUpdates/InstallUpdates.exe"}));
    // A changed file is in both lists, as the old b.dll is removed and the new one fetched; the
    // equal a.dll is in neither.
    EXPECT_EQ(lists.remove, (Names{"b.dll", "gone.dll"}));
    // A console without files fetches the whole package.
    EXPECT_EQ(compare("11.0.3", "2040", 9, {}).fetch, (Names{"a.dll", "b.dll", "new.dll"}));
}

TEST_F(ConsoleSelfPatching, TheGateAndTheServerVersion) {
    struct Case {
        const char* name;
        const char* gate;
        bool answered;
    };
    // The word true is accepted in any of the three spellings tried here, counting the lower-case
    // one below; 1, yes and a missing parameter all keep the gate closed.
    const Case cases[] = {
        {"TRUE", "TRUE", true}, {"True", "True", true},      {"1", "1", false},
        {"yes", "yes", false},  {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gate(c.gate);
        const Lists lists = compare("11.0.2", "1990", 9, kConsoleFiles);
        // A closed gate withholds the version as well, which tells it apart from a missing cache,
        // where the version is still answered.
        EXPECT_EQ(lists.version.empty(), !c.answered);
        EXPECT_EQ(lists.fetch.empty(), !c.answered);
    }
    // A cache of another transaction is not the server's: the version alone.
    gate("true");
    // The files are all still there, but under a transaction the settings do not name.
    std::filesystem::rename(patches + "/ConsolePackage/11_2040", patches + "/ConsolePackage/11_2039");
    const Lists other = compare("11.0.2", "1990", 9, kConsoleFiles);
    EXPECT_EQ(other.version, "11.0.0 11_2040");
    EXPECT_TRUE(other.fetch.empty());
}

// The server's version unread: neither list, no version.
constexpr const char* kNoVersion = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GUIPatchingResp removeList="" fetchList="">
  <versionInfo />
</EVGui_GUIPatchingResp>
rows: none
records: none
)";
// The version read, the cache unread: the version alone.
constexpr const char* kVersionAlone = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GUIPatchingResp removeList="" fetchList="">
  <versionInfo version="11.0.0" transaction="11_2040" />
</EVGui_GUIPatchingResp>
rows: none
records: none
)";

// The comparison where the server's version, its cache folder or the
// package's description cannot be read: the whole outcome of each.
TEST_F(ConsoleSelfPatching, WhatCannotBeReadLeavesTheListsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
    };
    const auto platform = [this](const std::string& text) {
        // The text is captured by value, because the returned function runs later, when the
        // argument it came from is gone.
        return [this, text] {
            // The same path that settings writes, so the next round's call of settings puts the
            // full file back.
            const std::string file = tempDir().file("platform.ini");
            std::ofstream(file) << text;
            KZPlatformInfo::setSettingsFile(file);
        };
    };
    // The first two cases each leave out one of the two settings, and losing either one empties
    // the whole version. The last two leave the settings alone and break only the cache.
    const Case cases[] = {
        {"no product version", platform("[UpdateBinTran]\nSP_Transaction = 11_2040\n"), kNoVersion},
        {"no transaction", platform("[]\nsProductVersion = 11.0.0\n"), kNoVersion},
        {"no patch folder", [] { ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(""), 0); }, kVersionAlone},
        {"no package description", [this] { std::filesystem::remove(package + "/BinaryInfo.xml"); }, kVersionAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case broke, so that each one fails for its own reason; arrange
        // must therefore come after these steps.
        settings("3_5");
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(patches), 0);
        describe(package, {{"a.dll", "c1"}, {"b.dll", "c2"}, {"new.dll", "c3"}});
        c.arrange();
        // Taken after arrange, so that changes made by the preparation do not count as rows
        // changed by the request.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer =
            callXml("onGUIPatchingRequest", patchingRequest("11.0.2", "1990", 9, kConsoleFiles), envelope);
        EXPECT_EQ(
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
            c.expected);
    }
}

TEST_F(ConsoleSelfPatching, MaintenancePackSelection) {
    struct Case {
        const char* name;
        std::string maintenancePack, consoleVersion, consoleTransaction;
        int osType;
        Names updates;
        Names added;  // what the update files add to the fetch list
    };
    // With transaction 2040 the last part of the console's version is compared with the pack: 2 is
    // below 3 and gets CU3, 3 gets nothing. A console at the lower transaction 1990 gets the
    // updates at 11.0.0. In 11.0.x and abc both values read as 0, which is below the server's.
    const Case cases[] = {
        {"CU1 also selects CU10 to CU19",
         "1_9",
         "11.0.0",
         "1990",
         9,
         {"CU1/BinaryPayload/x.jar", "CU12/BinaryPayload/y.jar", "CU2/BinaryPayload/z.jar"},
         {"BinaryPayload/LooseUpdates/CU1/BinaryPayload/x.jar", "BinaryPayload/LooseUpdates/CU12/BinaryPayload/y.jar"}},
        {"no payload marker adds nothing, not even the installer",
         "3_5",
         "11.0.0",
         "1990",
         9,
         {"CU3/readme.txt", "InstallUpdates.exe"},
         {}},
        {"type 1 fetches from BinaryPayload32",
         "3_5",
         "11.0.0",
         "1990",
         1,
         {"CU3/Config/c.xml"},
         {"BinaryPayload32/LooseUpdates/CU3/Config/c.xml"}},
        {"a newer server without a maintenance pack", "_5", "11.0.0", "1990", 9, {"CU3/BinaryPayload/a.jar"}, {}},
        {"a console at the pack's level", "3_5", "11.0.3", "2040", 9, {"CU3/BinaryPayload/a.jar"}, {}},
        {"a console below the pack's level",
         "3_5",
         "11.0.2",
         "2040",
         9,
         {"CU3/BinaryPayload/a.jar"},
         {"BinaryPayload/LooseUpdates/CU3/BinaryPayload/a.jar"}},
        {"texts without digits count as 0",
         "3_5",
         "11.0.x",
         "abc",
         9,
         {"CU3/BinaryPayload/a.jar"},
         {"BinaryPayload/LooseUpdates/CU3/BinaryPayload/a.jar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings(c.maintenancePack);
        updateFiles(c.osType, c.updates);
        // SetUp makes a package for type 9 only. Another type needs a description of its own, here
        // an empty one, or the comparison would stop before the update files.
        if (c.osType != 9) {
            std::filesystem::create_directories(patches + "/ConsolePackage/11_2040/1");
            describe(patches + "/ConsolePackage/11_2040/1", {});
        }
        const Lists lists = compare(c.consoleVersion, c.consoleTransaction, c.osType, {});
        // The console sends no files, so for type 9 the list starts with the three package files,
        // which are skipped here. The minimum keeps the start within a shorter list, so that a
        // failure shows as a difference and not as a bad iterator.
        Names added(lists.fetch.begin() + std::min<size_t>(lists.fetch.size(), c.osType == 9 ? 3 : 0),
                    lists.fetch.end());
        EXPECT_EQ(added, c.added);
    }
}

TEST_F(ConsoleSelfPatching, DownloadSendsWhatItMayAndStopsAtAFailure) {
    // The link leads to the folder where settings wrote platform.ini. That file exists, so the
    // request through the link is refused for where it lies and not because it is missing.
    std::filesystem::create_directory_symlink(tempDir().path(), package + "/link");
    // Nobody writes to this FIFO, so opening it for reading in the usual way would block the
    // handler and hang the case.
    ASSERT_EQ(::mkfifo((package + "/fifo.dll").c_str(), 0600), 0);
    struct Case {
        const char* name;
        Names files;
        long result;
        Names sent;
        std::string logged;  // the failure's line, when there is one
    };
    // The result is 0 or 1, and files sent before a failure stay sent: a.dll arrives, b.dll after
    // the bad name does not. A skipped name is no failure, so b.dll follows it. The name
    // ../9/a.dll leads back to an existing package file and is refused all the same.
    const Case cases[] = {
        {"every file", {"a.dll", "new.dll"}, 0, {"a.dll", "new.dll"}, ""},
        {"an excluded name is skipped", {"ThirdParty/DotNetFramework/setup.exe", "b.dll"}, 0, {"b.dll"}, ""},
        {"a missing file stops the download",
         {"a.dll", "none.dll", "b.dll"},
         1,
         {"a.dll"},
         "Error:Failed to read file {" + package + "/none.dll} - No such file or directory."},
        {"a FIFO is not opened and stops the download",
         {"a.dll", "fifo.dll", "b.dll"},
         1,
         {"a.dll"},
         "Error:File{" + package + "/fifo.dll} could not be read."},
        {"a name with ..", {"../9/a.dll", "b.dll"}, 1, {}, "The file ../9/a.dll is not inside the software cache."},
        {"an absolute name", {"/etc/passwd"}, 1, {}, ""},
        {"a name through a link outside", {"link/platform.ini"}, 1, {}, ""},
        {"an empty list", {}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that a line logged by an earlier one cannot satisfy the
        // check below.
        EvLogCapture log;
        EVGui::GPDownloadReq request;
        // For an empty list the field is left unset, and the download succeeds without sending
        // anything.
        if (!c.files.empty()) request.setliststring(EVGui::GPDownloadReqFields::files, c.files);
        request.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GPDownloadReqFields::versionInfo)
            ->setint64(Version::osType, 9);
        const StreamedAnswer streamed = callStreamed("onDowloadGUIPatchesRequest", request, envelope);
        EXPECT_EQ(streamed.answer.result, c.result);
        Names sent;
        // Every message is one PatchFile. These files are tiny, so each is expected in a single
        // piece, and a file split or sent twice would make the lists differ.
        for (const std::string& message : streamed.messages()) {
            EVGui::PatchFile piece;
            ASSERT_EQ(piece.unserialize(message), 0);
            sent.push_back(piece.getstring(EVGui::PatchFileFields::fileName));
            EXPECT_EQ(piece.getbstring(EVGui::PatchFileFields::data), sent.back());
        }
        EXPECT_EQ(sent, c.sent);
        // The stream is closed after a failure too, so the receiver is not left waiting for more
        // pieces.
        EXPECT_TRUE(streamed.reply.ended());
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        }
    }
}

}  // namespace console_self_patching_test
