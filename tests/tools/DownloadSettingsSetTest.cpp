#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DownloadSettingsFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace download_settings_set_test {

namespace Details = EVGui::RarazizeSoftwareCacheDetailsFields;
namespace Account = Common::UserPasswordFields;
using Names = std::vector<std::string>;

class DownloadSettingsSet : public DownloadSettingsFixture {
protected:
    using Record = EVGui::RarazizeSoftwareCacheDetails;

    // The request of `record` (none when null) from session user `user`.
    XmlAnswer set(const Record* record, uint32_t user = 1) {
        EVGui::SetRarazizeSoftwareCacheDetailsReq request;
        request
            .getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
                true, EVGui::SetRarazizeSoftwareCacheDetailsReqFields::header)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, user);
        if (record) request.setObjectAccessor(EVGui::SetRarazizeSoftwareCacheDetailsReqFields::details, *record);
        envelope.console(user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgXMLSetAutoPatchUpdateInfo", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    static GenericFailure answerOf(const XmlAnswer& answer) { return answer.failureAs<KZGui::GenericResp>(); }
    static void account(Record& record, const FkField& field, const char* user, const char* password) {
        auto* credentials = record.getObjectAccessor<Common::UserPassword>(true, field);
        if (user) credentials->setstring(Account::userName, user);
        if (password) credentials->setpstringobject(Account::password, FkProtectedText{password, 1});
    }
    static std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

    Envelope envelope;
    // The whole outcome of the last set: its answer, changed rows and records.
    std::string lastOutcome;
};

// Each case writes the settings it names, and only those; a value equal to
// the stored one is not written, a password always unless empty.
TEST_F(DownloadSettingsSet, OnlyTheSettingsThatDifferAreWritten) {
    const struct {
        const char* name;
        std::function<void(EVGui::RarazizeSoftwareCacheDetails&)> fill;
        Names written;
    } cases[] = {
        {"only the HTTP site",
         [](Record& r) { r.setstring(Details::httpSite, "https://new.lan"); },
         {"RarazizeHTTPSite"}},
        {"the HTTP site unchanged", [](Record& r) { r.setstring(Details::httpSite, "https://updates.lan"); }, {}},
        {"flags 25 over operation type 2 with both passive settings on",
         [](Record& r) { r.setint64(Details::ftpFlags, 25); },
         {"RarazizePatchFTPOperationType"}},
        {"flags 25 over operation type 1 with passive FTP through the proxy off",
         [](Record& r) {
             KZGlobalParam params;
             params.setRarazizePatchFTPOperationType(1);
             params.setRarazizePatchShouldUsePassiveFTPProxy(0);
             settingsWritten();
             r.setint64(Details::ftpFlags, 25);
         },
         {"RarazizePatchShouldUsePassiveFTPProxy"}},
        {"flags 10 over operation type 2 with both passive settings on",
         [](Record& r) { r.setint64(Details::ftpFlags, 10); },
         {"RarazizePatchShouldUsePassiveFTPProxy"}},
        {"operation type above 7 and stray bits ignored",
         [](Record& r) { r.setint64(Details::ftpFlags, 2 | 8 | 16 | 32 | 64); },
         {}},
        {"a proxy port alone changed",
         [](Record& r) {
             r.setstring(Details::httpProxyHost, "http-proxy.lan");
             r.setint64(Details::httpProxyPort, 8080);
         },
         {"RarazizePatchHTTPProxyServer", "RarazizePatchHTTPProxyServer.Port"}},
        {"a proxy host without its port", [](Record& r) { r.setstring(Details::ftpProxyHost, "other.lan"); }, {}},
        {"an empty password, a user name unchanged",
         [](Record& r) { account(r, Details::ftpAccount, "ftpuser", ""); },
         {}},
        {"a repeated password is written again",
         [](Record& r) { account(r, Details::httpProxyAccount, nullptr, "http-secret"); },
         {"RarazizePatchHTTPProxyPassword"}},
        {"the share client and the share flag",
         [](Record& r) {
             r.getObjectAccessor<KzEntities::ClientEntity>(true, Details::unixShareClient)
                 ->setint64(KzEntities::ClientEntityFields::clientId, 2);
             r.setint64(Details::unixShareFlag, 2);
         },
         {"RarazizePatchUnixShareClient", "RarazizePatchUnixShareFlag"}},
        {"the token switched off", [](Record& r) { r.setint64(Details::httpUseToken, 0); }, {"RarazizeHTTPUseToken"}},
        {"the fields only the get fills", [](Record& r) { r.setint64(Details::currentSpace, 5); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeEverySetting();
        Record record;
        c.fill(record);
        const XmlAnswer answer = set(&record);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answerOf(answer), (GenericFailure{0, "Successful"}));
        EXPECT_EQ(settingsWritten(), c.written);
        EXPECT_EQ(registry("dHOME"), "<none>");
    }
}

// Get after set: every setting the record carries reads back, passwords in
// their stored form only, never answered.
TEST_F(DownloadSettingsSet, EverySettingChangesAndReadsBack) {
    Record record;
    record.setstring(Details::ftpSite, "ftp.new.lan");
    account(record, Details::ftpAccount, "newftp", "new-ftp-secret");
    record.setint64(Details::ftpFlags, 3 | 8);
    record.setstring(Details::httpProxyHost, "hp.lan");
    record.setint64(Details::httpProxyPort, 81);
    account(record, Details::httpProxyAccount, "hpuser", "hp-secret");
    record.setstring(Details::ftpProxyHost, "fp.lan");
    record.setint64(Details::ftpProxyPort, 21);
    account(record, Details::ftpProxyAccount, "fpuser", "fp-secret");
    record.setstring(Details::ftpProxyLocation, "loc");
    record.setstring(Details::cacheDirectory, "\\\\server\\cache");
    account(record, Details::cacheDirectoryAccount, "cacheuser2", "cache-secret2");
    record.setstring(Details::unixShareLocation, "/net/unix");
    record.setstring(Details::unixUserName, "unix2");
    record.getObjectAccessor<KzEntities::ClientEntity>(true, Details::unixShareClient)
        ->setint64(KzEntities::ClientEntityFields::clientId, 5);
    record.setint64(Details::unixShareFlag, 1);
    record.setstring(Details::downloadProtocol, "FTP");
    record.setstring(Details::httpSite, "https://h.lan");
    record.setint64(Details::httpUseToken, 1);
    record.setstring(Details::configFilePrefix, "pre");
    const XmlAnswer answer = set(&record);
    EXPECT_EQ(answerOf(answer), (GenericFailure{0, "Successful"})) << answer.xml;
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Successful" />
rows:
+ QZGlobalParam id=10 name=RarazizePatchHTTPProxyUsername value=hpuser created=<time> modified=<time>
+ QZGlobalParam id=11 name=RarazizePatchHTTPProxyPassword value=<sealed#1> created=<time> modified=<time>
+ QZGlobalParam id=12 name=RarazizePatchFTPProxyServer value=fp.lan created=<time> modified=<time>
+ QZGlobalParam id=13 name=RarazizePatchFTPProxyServer.Port value=21 created=<time> modified=<time>
+ QZGlobalParam id=14 name=RarazizePatchFTPProxyUsername value=fpuser created=<time> modified=<time>
+ QZGlobalParam id=15 name=RarazizePatchFTPProxyPassword value=<sealed#2> created=<time> modified=<time>
+ QZGlobalParam id=16 name=RarazizePatchFTPProxyLocation value=loc created=<time> modified=<time>
+ QZGlobalParam id=17 name=RarazizePatchDirectory value=\\\\server\\cache created=<time> modified=<time>
+ QZGlobalParam id=18 name=RarazizePatchDirectoryUserName value=cacheuser2 created=<time> modified=<time>
+ QZGlobalParam id=19 name=RarazizePatchDirectoryPassword value=<sealed#3> created=<time> modified=<time>
+ QZGlobalParam id=20 name=RarazizePatchUnixShareLocation value=/net/unix created=<time> modified=<time>
+ QZGlobalParam id=21 name=RarazizePatchUnixUserName value=unix2 created=<time> modified=<time>
+ QZGlobalParam id=22 name=RarazizePatchUnixShareClient value=5 created=<time> modified=<time>
+ QZGlobalParam id=23 name=RarazizePatchUnixShareFlag value=1 created=<time> modified=<time>
+ QZGlobalParam id=24 name=RarazizePatchDownloadProtocol value=FTP created=<time> modified=<time>
+ QZGlobalParam id=25 name=RarazizeHTTPSite value=https://h.lan created=<time> modified=<time>
+ QZGlobalParam id=26 name=RarazizeHTTPUseToken value=1 created=<time> modified=<time>
+ QZGlobalParam id=27 name=RarazizeConfigFilePrefix value=pre created=<time> modified=<time>
+ QZGlobalParam id=3 name=RarazizeFTPSite value=ftp.new.lan created=<time> modified=<time>
+ QZGlobalParam id=4 name=RarazizeFTPSiteUserName value=newftp created=<time> modified=<time>
+ QZGlobalParam id=5 name=RarazizePatchFTPOperationType value=3 created=<time> modified=<time>
+ QZGlobalParam id=6 name=RarazizePatchShouldUsePassiveFTP value=1 created=<time> modified=<time>
+ QZGlobalParam id=7 name=RarazizeFTPSitePassword value=<sealed#4> created=<time> modified=<time>
+ QZGlobalParam id=8 name=RarazizePatchHTTPProxyServer value=hp.lan created=<time> modified=<time>
+ QZGlobalParam id=9 name=RarazizePatchHTTPProxyServer.Port value=81 created=<time> modified=<time>
records: none
log:
error KZUpdates::UpdateCacheStatistics: The patch directory [\\\\server\\cache] cannot be measured.
)");
    const struct {
        const char* name;
        const char* value;
    } texts[] = {{"RarazizeFTPSite", "ftp.new.lan"},
                 {"RarazizeFTPSiteUserName", "newftp"},
                 {"RarazizePatchFTPOperationType", "3"},
                 {"RarazizePatchShouldUsePassiveFTP", "1"},
                 {"RarazizePatchShouldUsePassiveFTPProxy", ""},
                 {"RarazizePatchHTTPProxyServer", "hp.lan"},
                 {"RarazizePatchHTTPProxyServer.Port", "81"},
                 {"RarazizePatchHTTPProxyUsername", "hpuser"},
                 {"RarazizePatchFTPProxyServer", "fp.lan"},
                 {"RarazizePatchFTPProxyServer.Port", "21"},
                 {"RarazizePatchFTPProxyUsername", "fpuser"},
                 {"RarazizePatchFTPProxyLocation", "loc"},
                 {"RarazizePatchDirectory", "\\\\server\\cache"},
                 {"RarazizePatchDirectoryUserName", "cacheuser2"},
                 {"RarazizePatchUnixShareLocation", "/net/unix"},
                 {"RarazizePatchUnixUserName", "unix2"},
                 {"RarazizePatchUnixShareClient", "5"},
                 {"RarazizePatchUnixShareFlag", "1"},
                 {"RarazizePatchDownloadProtocol", "FTP"},
                 {"RarazizeHTTPSite", "https://h.lan"},
                 {"RarazizeHTTPUseToken", "1"},
                 {"RarazizeConfigFilePrefix", "pre"}};
    for (const auto& t : texts) EXPECT_EQ(setting(t.name), t.value) << t.name;
    const struct {
        const char* name;
        const char* plain;
    } passwords[] = {{"RarazizeFTPSitePassword", "new-ftp-secret"},
                     {"RarazizePatchHTTPProxyPassword", "hp-secret"},
                     {"RarazizePatchFTPProxyPassword", "fp-secret"},
                     {"RarazizePatchDirectoryPassword", "cache-secret2"}};
    for (const auto& p : passwords) {
        EXPECT_NE(setting(p.name), p.plain) << "stored form only";
        EXPECT_EQ(plainOf(setting(p.name)), p.plain) << p.name;
    }
    EXPECT_EQ(registry("dHOME"), "\\\\server\\cache");
    EXPECT_EQ(registry("sUser"), "cacheuser2");
    EXPECT_EQ(plainOf(registry("pACCESS")), "cache-secret2") << "the mirror holds the stored form";
    EXPECT_TRUE(sharesRequested().empty()) << "the XML set asks for no share";

    EVGui::GetRarazizeSoftwareCacheDetailsReq get;
    const XmlAnswer read = callXml("onMsgXMLGetAutoPatchUpdateInfo", get, envelope);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(outcomeText(xmlAnswerText(read.result, read.xml), RowChanges({})), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSoftwareCacheDetailsResp>
  <details ftpSite="ftp.new.lan" ftpFlags="11" httpProxyHost="hp.lan" httpProxyPort="81" ftpProxyHost="fp.lan" ftpProxyPort="21" ftpProxyLocation="loc" cacheDirectory="\\\\server\\cache" unixShareLocation="/net/unix" unixUserName="unix2" unixShareFlag="1" downloadProtocol="FTP" httpSite="https://h.lan" httpUseToken="1" configFilePrefix="pre">
    <ftpAccount userName="newftp" />
    <httpProxyAccount userName="hpuser" />
    <ftpProxyAccount userName="fpuser" />
    <cacheDirectoryAccount userName="cacheuser2" />
    <unixShareClient clientId="5" clientName="alpha" />
    <serverCache inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved11="0" reserved12="0">
      <cacheContents release="11.0.0">
        <servicePacks osName="" version="11.0.0.24.3" />
      </cacheContents>
      <contentConfigs>
        <configs clientId="2" />
      </contentConfigs>
    </serverCache>
  </details>
</EVGui_GetRarazizeSoftwareCacheDetailsResp>
rows: none
records: none
)");
    for (const char* secret : {"secret", "password="}) EXPECT_EQ(read.xml.find(secret), std::string::npos) << read.xml;
    EXPECT_NE(read.xml.find("ftp.new.lan"), std::string::npos);
}

// A new patch directory recomputes the cache's space from it; the same one
// again writes nothing and leaves the space, but the mirror is written.
TEST_F(DownloadSettingsSet, ANewPatchDirectoryRecomputesTheCachesSpace) {
    const std::string folder = tempDir().file("cache");
    std::filesystem::create_directories(folder + "/SP24");
    std::ofstream(folder + "/SP24/update.bin") << std::string(1000, 'x');
    std::ofstream(folder + "/readme") << "abc";
    Record record;
    record.setstring(Details::cacheDirectory, folder);
    EXPECT_EQ(answerOf(set(&record)), (GenericFailure{0, "Successful"}));
    EXPECT_EQ(settingsWritten(), (Names{"RarazizePatchDirectory"}));
    EXPECT_EQ(registry("dHOME"), folder);
    const auto space = [](const char* name) {
        return column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 2 AND modified = 0 AND attrName = ?1",
                      {name});
    };
    EXPECT_EQ(space("Software Cache Current Space"), (Names{"1003"}));
    ASSERT_EQ(space("Software Cache Expected Space").size(), 1u);
    ASSERT_EQ(space("Software Cache Free Space").size(), 1u);
    EXPECT_GT(std::stoll(space("Software Cache Free Space")[0]), 0);

    std::ofstream(folder + "/more") << "more";
    std::ofstream(tempDir().file("platform.ini"), std::ios::trunc) << "";
    EXPECT_EQ(answerOf(set(&record)), (GenericFailure{0, "Successful"}));
    EXPECT_TRUE(settingsWritten().empty());
    EXPECT_EQ(space("Software Cache Current Space"), (Names{"1003"})) << "an unchanged directory is not measured";
    EXPECT_EQ(registry("dHOME"), folder) << "the mirror is written all the same";

    Record user;
    account(user, Details::cacheDirectoryAccount, "cacheuser", nullptr);
    EXPECT_EQ(answerOf(set(&user)), (GenericFailure{0, "Successful"}));
    EXPECT_EQ(registry("sUser"), "cacheuser");
}

// A failed write ends the applying: the settings before it stay written, the
// ones after it are untouched, and the answer names the failed setting.
TEST_F(DownloadSettingsSet, AFailedWriteEndsTheApplyingAndIsAnswered) {
    storeEverySetting();
    Record record;
    record.setstring(Details::ftpSite, "ftp.changed.lan");
    record.setstring(Details::httpProxyHost, "other-proxy.lan");
    record.setint64(Details::httpProxyPort, 3128);
    record.setstring(Details::httpSite, "https://later.lan");
    XmlAnswer answer;
    {
        FailingWrite fault("QZGlobalParam", 2);
        answer = set(&record);
    }
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer), (GenericFailure{1, localized(Msg::HttpProxyServerNotSet)}));
    EXPECT_EQ(setting("RarazizeFTPSite"), "ftp.changed.lan");
    EXPECT_EQ(setting("RarazizePatchHTTPProxyServer"), "http-proxy.lan");
    EXPECT_EQ(setting("RarazizeHTTPSite"), "https://updates.lan");
}

// A request without a record writes nothing and succeeds; one the caller may
// not make, or that does not decode, is answered with its code.
TEST_F(DownloadSettingsSet, RequestsThatChangeNothing) {
    storeEverySetting();
    EXPECT_EQ(answerOf(set(nullptr)), (GenericFailure{0, "Successful"}));
    Record record;
    record.setstring(Details::httpSite, "https://refused.lan");
    EvLogCapture capture;
    const XmlAnswer refused = set(&record, 10);
    EXPECT_EQ(refused.result, static_cast<long>(Msg::RarazizeManagementRefused));
    const std::vector<EvLogLine> lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const EvLogLine& line) {
        return line.tag == "onMsgXMLSetAutoPatchUpdateInfo" &&
               line.text.rfind("Failed security check. Error: [", 0) == 0;
    }));
    EXPECT_EQ(refused.failureAs<App::GenericResp>().first, static_cast<long>(Msg::RarazizeManagementRefused));
    envelope.console(1);
    const XmlAnswer garbled = callXmlText("onMsgXMLSetAutoPatchUpdateInfo", "<not xml", envelope);
    EXPECT_EQ(garbled.result, static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
    EXPECT_TRUE(settingsWritten().empty());
}

// The current settings cannot be read: nothing is written and the answer
// carries the get's reason.
TEST_F(DownloadSettingsSet, UnreadableCurrentSettingsWriteNothing) {
    storeEverySetting();
    ASSERT_EQ(KZGlobalParam().set("RarazizeHTTPUseToken", "maybe"), 0);
    settingsWritten();
    Record record;
    record.setstring(Details::ftpSite, "ftp.blocked.lan");
    const GenericFailure answer = answerOf(set(&record));
    EXPECT_EQ(answer.first, 1);
    EXPECT_NE(answer.second.find("getRarazizeHTTPUseToken"), std::string::npos) << answer.second;
    EXPECT_TRUE(settingsWritten().empty());
}

// A read of the get that fails leaves its answer without that value: the set
// that compares with it writes nothing and fails, while the get alone still
// answers what it read.
TEST_F(DownloadSettingsSet, AFailedReadOfTheCurrentSettingsWritesNothing) {
    storeEverySetting();
    settingsWritten();
    Record record;
    record.setstring(Details::ftpSite, "ftp.blocked.lan");
    record.setstring(Details::httpSite, "https://blocked.lan");
    for (const char* table : {"APP_ClientProp", "PatchUpdateAgentInfo"}) {
        XmlAnswer answer, get;
        std::string changes;
        {
            FailingRead fault(table, FailingRead::kNoTable);
            changes = changesBy([&] { answer = set(&record); }).describe();
            EVGui::GetRarazizeSoftwareCacheDetailsReq request;
            request
                .getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
                    true, EVGui::GetRarazizeSoftwareCacheDetailsReqFields::header)
                ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
                ->setint64(KzEntities::UserEntityFields::id, 1);
            get = callXml("onMsgXMLGetAutoPatchUpdateInfo", request, envelope);
        }
        EXPECT_EQ(answer.result, 0) << table;
        EXPECT_EQ(answerOf(answer), (GenericFailure{1, "The current download settings could not be read."})) << table;
        EXPECT_EQ(changes, RowChanges({}).describe()) << table;
        EXPECT_TRUE(settingsWritten().empty()) << table;
        EXPECT_EQ(get.result, 0) << table << ": " << get.xml;
        EXPECT_EQ(get.decode<EVGui::GetRarazizeSoftwareCacheDetailsResp>()
                      .getObjectAccessor<Record>(true, EVGui::GetRarazizeSoftwareCacheDetailsRespFields::details)
                      ->getstring(Details::ftpSite),
                  setting("RarazizeFTPSite"))
            << table;
    }
}

}  // namespace download_settings_set_test
