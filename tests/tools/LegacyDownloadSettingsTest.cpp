#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DownloadSettings.h"
#include "catalogue/messages/Tools.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DownloadSettingsFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/SessionClosedAfter.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace legacy_download_settings_test {

using Ids = std::vector<uint32_t>;
using Names = std::vector<std::string>;

// The items of a full reply, in their order.
const Ids kReplyOrder = {7161, 7162, 7163, 9366, 11900, 11901, 11904, 9002,  9271,  9116, 9117, 9272, 9273, 9275, 7164,
                         7185, 7165, 7167, 7169, 2009,  7179,  11902, 11903, 15116, 7965, 9758, 9759, 7195, 7196, 7197};

std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

std::string numbered(uint32_t number, const std::string& text) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number) + text;
}

class LegacyDownloadSettings : public DownloadSettingsFixture {
protected:
    void SetUp() override {
        DownloadSettingsFixture::SetUp();
        sql("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
    }

    LegacyAnswer get() { return callConsoleItems("onMsgGetAutoPatchUpdateInfo", RequestItems(), 1, 7, &secure); }
    LegacyAnswer set(const RequestItems& items, uint32_t user = 1) {
        return callConsoleItems("onMsgSetAutoPatchUpdateInfo", items, user, 7, &secure);
    }
    // `clear` sealed on the console's connection as item `id`.
    void sealed(RequestItems& items, ItemId id, const std::string& clear) {
        const std::string value = sealedOn(secure, clear);
        items.add(itemId(id), value.data(), static_cast<uint32_t>(value.size()));
    }
    static Ids idsOf(const LegacyAnswer& answer) {
        Ids ids;
        for (const ReplyItem& item : answer.reply.items())
            if (item.id != itemId(Item::End)) ids.push_back(item.id);
        return ids;
    }
    // The clear text of a sealed item of the reply.
    std::string opened(const LegacyAnswer& answer, ItemId id) {
        std::vector<unsigned char> plain;
        const std::string& sealed = answer.reply.item(itemId(id)).data;
        if (!secure.DecryptData(sealed.data(), static_cast<unsigned>(sealed.size()), plain)) return "<not sealed>";
        return std::string(plain.begin(), plain.end());
    }

    CBaseSecureSocket secure;
};

TEST_F(LegacyDownloadSettings, TheReplyCarriesEverySettingInOrder) {
    storeEverySetting();
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(2, 'Software Cache Current Space', '1048576', 0), (2, 'Software Cache Expected Space', '0', 0), "
        "(2, 'Software Cache Free Space', '999', 0)");
    const LegacyAnswer answer = get();
    EXPECT_EQ(idsOf(answer), kReplyOrder);
    EXPECT_TRUE(answer.reply.ended());
    const Reply& reply = answer.reply;
    EXPECT_EQ(reply.item(7161).data, "ftp.updates.lan");
    EXPECT_EQ(opened(answer, Item::FtpSiteUserName), "ftpuser");
    EXPECT_EQ(opened(answer, Item::FtpSitePassword), "ftp-secret");
    for (const ReplyItem& item : reply.items())
        EXPECT_EQ(item.data.find("secret"), std::string::npos) << item.id << " carries a password in the clear";
    EXPECT_EQ(reply.item(9366).u32(), 1u);
    EXPECT_EQ(reply.item(11900).u32(), 1u);
    EXPECT_NE(reply.item(9002).data.find("EVGui_UpdateAgentInfo"), std::string::npos) << reply.item(9002).data;
    EXPECT_EQ(reply.item(9271).u32(), 26u);
    EXPECT_EQ(reply.item(9116).data, numbered(3128, "http-proxy.lan"));
    EXPECT_EQ(reply.item(9117).data, "httpuser");
    EXPECT_EQ(reply.item(9272).data, numbered(2121, "ftp-proxy.lan"));
    EXPECT_EQ(reply.item(7164).data, "/var/cache/updates");
    EXPECT_EQ(reply.item(7185).u32(), 0u);
    EXPECT_EQ(opened(answer, Item::PatchLocationUserName), "cacheuser");
    EXPECT_EQ(opened(answer, Item::UnixShareUserName), "unixuser");
    EXPECT_EQ(reply.item(2009).data, numbered(5, "alpha"));
    EXPECT_EQ(reply.item(7179).u32(), 1u);
    EXPECT_EQ(reply.item(11902).data, "");
    EXPECT_EQ(reply.item(11903).data, "/netserver.lan/SoftwareShare");
    EXPECT_EQ(reply.item(9758).data, "true");
    long long space = 0;
    std::memcpy(&space, reply.item(7195).data.data(), sizeof space);
    EXPECT_EQ(space, 1048576);
    EXPECT_EQ(reply.item(7197).data.size(), 8u);
}

// Nothing stored and no cache row: empty texts, zeros, the default share
// path, "false", and no space items; a stored share is sent as it is.
TEST_F(LegacyDownloadSettings, EmptySettingsAndNoCacheRow) {
    sql("DELETE FROM PatchUpdateAgentInfo");
    LegacyAnswer answer = get();
    Ids expected(kReplyOrder.begin(), kReplyOrder.end() - 3);
    expected.erase(std::find(expected.begin(), expected.end(), 7163));
    EXPECT_EQ(idsOf(answer), expected) << "an empty password does not open";
    for (uint32_t id : {7161u, 9117u, 9273u, 9275u, 7164u, 7167u, 11902u, 15116u, 7965u, 9759u})
        EXPECT_EQ(answer.reply.item(id).data, "") << id;
    for (uint32_t id : {9366u, 11900u, 11901u, 11904u, 9271u, 7179u}) EXPECT_EQ(answer.reply.item(id).u32(), 0u) << id;
    EXPECT_EQ(answer.reply.item(11903).data, "/netserver.lan/SoftwareShare");
    EXPECT_EQ(answer.reply.item(9758).data, "false");
    EXPECT_EQ(opened(answer, Item::FtpSiteUserName), "");

    ASSERT_EQ(KZGlobalParam().setSoftwareShare("Cache$"), 0);
    answer = get();
    EXPECT_EQ(answer.reply.item(11902).data, "Cache$");
    EXPECT_EQ(answer.reply.item(11903).data, "Cache$");
}

// A session closed before a user name is sealed abandons the reply: closed
// before the FTP site's user name, or before its password (which is left
// out) and so before the patch location's user name.
TEST_F(LegacyDownloadSettings, ASessionClosedWhileTheReplyIsMadeAbandonsIt) {
    storeEverySetting();
    for (int reads : {1, 2}) {
        SCOPED_TRACE(reads);
        sql("UPDATE UMBrowserSessions SET closed = 0");
        SessionClosedAfter closing(dbPath(), reads);
        EXPECT_TRUE(get().reply.empty());
    }
}

TEST_F(LegacyDownloadSettings, TheApplianceMediaOfThePatchDirectory) {
    const std::string folder = tempDir().file("patches");
    ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(folder), 0);
    const std::string appliance = folder + "/KZAppliance/";
    const struct {
        const char* name;
        std::vector<const char*> files;
        uint32_t media;
    } cases[] = {{"no appliance folder", {}, 0},
                 {"an empty Windows folder", {"Windows/"}, 0},
                 {"Windows media without its configuration", {"Windows/media.iso"}, 0},
                 {"Windows media", {"Windows/media.iso", "KZApplianceConfig_Windows.xml"}, 1},
                 {"MSSQL media", {"MSSQL/media.iso", "KZApplianceConfig_Windows.xml"}, 1},
                 {"both", {"Windows/a", "Unix/b", "KZApplianceConfig_Windows.xml", "KZApplianceConfig_Unix.xml"}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        for (const char* file : c.files) {
            const std::string path = appliance + file;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            if (path.back() != '/') std::ofstream(path) << "x";
        }
        EXPECT_EQ(get().reply.item(7185).u32(), c.media);
    }
}

// The set stores what differs, item by item, audits each change in one
// alert, mirrors the patch location and has it shared; both gets read back
// what it stored, the XML one without a password.
TEST_F(LegacyDownloadSettings, EverySettingIsSetAndReadBackOverBothProtocols) {
    serviceAnswers(0);
    const std::string folder = tempDir().file("cache");
    std::filesystem::create_directories(folder);
    RequestItems items;
    items.text(7161, "ftp.legacy.lan");
    sealed(items, Item::FtpSiteUserName, "legacyftp");
    sealed(items, Item::FtpSitePassword, "legacy-ftp-secret");
    items.u32(9271, 13);
    items.numbered(9116, 8080, "hp.legacy.lan");
    items.text(9117, "hpuser");
    sealed(items, Item::HttpProxyPassword, "hp-secret");
    items.numbered(9272, 2121, "fp.legacy.lan");
    items.text(9273, "fpuser");
    sealed(items, Item::FtpProxyPassword, "fp-secret");
    items.text(9275, "loc");
    items.text(7164, folder);
    sealed(items, Item::PatchLocationUserName, "cacheuser");
    sealed(items, Item::PatchLocationPassword, "cache-secret");
    items.text(7167, "/net/unix");
    sealed(items, Item::UnixShareUserName, "unixuser");
    items.u32(2009, 5);
    items.u32(7179, 3);
    items.text(11902, "Cache$");
    items.text(15116, "FTP");
    items.text(7965, "https://h.lan");
    items.text(9758, "true");
    items.text(9759, "pre");
    const LegacyAnswer answer = set(items);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();

    const struct {
        const char* name;
        const char* value;
    } texts[] = {{"RarazizeFTPSite", "ftp.legacy.lan"},
                 {"RarazizeFTPSiteUserName", "legacyftp"},
                 {"RarazizePatchFTPOperationType", "5"},
                 {"RarazizePatchShouldUsePassiveFTP", "1"},
                 {"RarazizePatchHTTPProxyServer", "hp.legacy.lan"},
                 {"RarazizePatchHTTPProxyServer.Port", "8080"},
                 {"RarazizePatchFTPProxyServer.Port", "2121"},
                 {"RarazizePatchDirectory", folder.c_str()},
                 {"RarazizePatchDirectoryUserName", "cacheuser"},
                 {"RarazizePatchUnixUserName", "unixuser"},
                 {"RarazizePatchUnixShareClient", "5"},
                 {"RarazizePatchUnixShareFlag", "1"},
                 {"RarazizeHTTPUseToken", "1"},
                 {"SoftwareShare", "Cache$"}};
    for (const auto& t : texts) EXPECT_EQ(setting(t.name), t.value) << t.name;
    EXPECT_EQ(setting("RarazizePatchShouldUsePassiveFTPProxy"), "") << "an unchanged 0 is not written";
    for (const auto& [name, plain] : {std::pair{"RarazizeFTPSitePassword", "legacy-ftp-secret"},
                                      std::pair{"RarazizePatchHTTPProxyPassword", "hp-secret"},
                                      std::pair{"RarazizePatchFTPProxyPassword", "fp-secret"},
                                      std::pair{"RarazizePatchDirectoryPassword", "cache-secret"}}) {
        EXPECT_EQ(plainOf(setting(name)), plain) << name;
        EXPECT_EQ(setting(name).find('\0'), std::string::npos) << name << " is stored without padding";
    }
    EXPECT_EQ(registry("dHOME"), folder);
    EXPECT_EQ(registry("sUser"), "cacheuser");
    EXPECT_EQ(plainOf(registry("pACCESS")), "cache-secret");
    const std::vector<UpdatePatches::ShareSoftwareCache> shares = sharesRequested();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].getstring(UpdatePatches::ShareSoftwareCacheFields::cacheFolder), folder);
    EXPECT_EQ(shares[0].getstring(UpdatePatches::ShareSoftwareCacheFields::shareName), "Cache$");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 2 AND attrName LIKE 'Software "
                     "Cache % Space' AND modified = 0"),
              3);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 1020 condition 7 user 1 halvorn 2",
                                    "  5300008B [] [ftp.legacy.lan]",
                                    "  5300008C [] [legacyftp]",
                                    "  5300008D",
                                    "  53000120 [0] [5]",
                                    "  53000121 [0] [1]",
                                    "  5300008F [] [0] [hp.legacy.lan] [8080]",
                                    "  53000090 [] [hpuser]",
                                    "  53000091",
                                    "  53000123 [] [0] [fp.legacy.lan] [2121]",
                                    "  53000124 [] [fpuser]",
                                    "  53000125",
                                    "  53000126 [] [loc]",
                                    "  53000092 [] [" + folder + "]",
                                    "  53000093 [] [cacheuser]",
                                    "  53000094",
                                    "  53000095 [] [/net/unix]",
                                    "  53000096 [] [unixuser]",
                                    "  53000097 [0] [5]",
                                    "  53000098 [Disabled] [Enabled]",
                                    "  530005E1 [] [FTP]",
                                    "  530005FE [] [https://h.lan]",
                                    "  53000600 [false] [true]",
                                    "  530005FF [] [pre]",
                                    "  530003AE [] [Cache$]",
                                }));

    const LegacyAnswer legacy = get();
    EXPECT_EQ(opened(legacy, Item::FtpSitePassword), "legacy-ftp-secret");
    EXPECT_EQ(legacy.reply.item(9271).u32(), 13u);
    EXPECT_EQ(legacy.reply.item(11903).data, "Cache$");

    EVGui::GetRarazizeSoftwareCacheDetailsReq request;
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer xml = callXml("onMsgXMLGetAutoPatchUpdateInfo", request, envelope);
    EXPECT_EQ(xml.result, 0);
    EXPECT_NE(xml.xml.find("hp.legacy.lan"), std::string::npos);
    EXPECT_EQ(xml.xml.find("secret"), std::string::npos);
}

// The XML set's passwords are opened by the legacy get: one stored form.
TEST_F(LegacyDownloadSettings, APasswordSetOverXmlIsSealedInTheLegacyGet) {
    EVGui::SetRarazizeSoftwareCacheDetailsReq request;
    auto* record = request.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(
        true, EVGui::SetRarazizeSoftwareCacheDetailsReqFields::details);
    auto* account =
        record->getObjectAccessor<Common::UserPassword>(true, EVGui::RarazizeSoftwareCacheDetailsFields::ftpAccount);
    account->setstring(Common::UserPasswordFields::userName, "xmluser");
    account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"xml-secret", 1});
    Envelope envelope;
    envelope.console(1);
    ASSERT_EQ(callXml("onMsgXMLSetAutoPatchUpdateInfo", request, envelope).result, 0);
    const LegacyAnswer answer = get();
    EXPECT_EQ(opened(answer, Item::FtpSiteUserName), "xmluser");
    EXPECT_EQ(opened(answer, Item::FtpSitePassword), "xml-secret");
}

// Requests that store nothing new: no items; the stored values again (the
// mirror and the share request still made); a backslash path (stored and
// mirrored, never shared); a share name without a patch location.
TEST_F(LegacyDownloadSettings, RepeatedValuesAndSharesThatAreNotAsked) {
    serviceAnswers(0);
    storeEverySetting();
    LegacyAnswer answer = set(RequestItems());
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    RequestItems repeated;
    repeated.text(7161, "ftp.updates.lan");
    repeated.u32(9271, 26);
    repeated.numbered(9116, 3128, "http-proxy.lan");
    repeated.text(7164, "/var/cache/updates");
    sealed(repeated, Item::PatchLocationUserName, "cacheuser");
    sealed(repeated, Item::PatchLocationPassword, "cache-secret");
    repeated.u32(2009, 5);
    repeated.u32(7179, 1);
    repeated.text(9758, "true");
    repeated.text(11902, "Cache$");
    answer = set(repeated);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(settingsWritten(), (Names{"SoftwareShare"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 1020 condition 7 user 1 halvorn 2",
                                    "  530003AE [] [Cache$]",
                                }));
    EXPECT_EQ(registry("dHOME"), "/var/cache/updates");
    EXPECT_EQ(registry("sUser"), "cacheuser");
    EXPECT_EQ(plainOf(registry("pACCESS")), "cache-secret");
    EXPECT_EQ(sharesRequested().size(), 1u);

    RequestItems backslash;
    backslash.text(7164, "\\\\server\\cache");
    backslash.text(11902, "Other$");
    EXPECT_EQ(set(backslash).reply.status(), 1u);
    EXPECT_EQ(setting("RarazizePatchDirectory"), "\\\\server\\cache");
    EXPECT_EQ(registry("dHOME"), "\\\\server\\cache");
    EXPECT_EQ(sharesRequested().size(), 1u) << "a backslash path is not shared";
    EXPECT_EQ(setting("SoftwareShare"), "Cache$");

    RequestItems shareOnly;
    shareOnly.text(11902, "Third$");
    EXPECT_EQ(set(shareOnly).reply.status(), 1u);
    EXPECT_EQ(sharesRequested().size(), 1u);
    EXPECT_EQ(setting("SoftwareShare"), "Cache$");
}

// The audit shows a changed token's old value as "true" or "false" and the
// new one as it came, an empty item too.
TEST_F(LegacyDownloadSettings, TheTokenIsAuditedAsReceived) {
    const struct {
        const char* received;
        std::vector<std::string> alerts;
    } cases[] = {{"",
                  {
                      "alert 1020 condition 7 user 1 halvorn 2",
                      "  53000600 [true] []",
                  }},
                 {"TRUE",
                  {
                      "alert 1020 condition 7 user 1 halvorn 2",
                      "  53000600 [true] [TRUE]",
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        forgetRecords();
        ASSERT_EQ(KZGlobalParam().setRarazizeHTTPUseToken(true), 0);
        RequestItems items;
        items.text(9758, c.received);
        EXPECT_EQ(set(items).reply.status(), 1u);
        EXPECT_EQ(setting("RarazizeHTTPUseToken"), "0");
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// A changed text, number or flag is audited with its old and new value as
// the setting shows them.
TEST_F(LegacyDownloadSettings, AChangedValueIsAuditedAsItsSettingShowsIt) {
    const struct {
        const char* name;
        std::function<void(RequestItems&)> item;
        std::vector<std::string> alerts;
    } cases[] = {
        {"text",
         [](RequestItems& items) { items.text(7161, "ftp.new.lan"); },
         {
             "alert 1020 condition 7 user 1 halvorn 2",
             "  5300008B [] [ftp.new.lan]",
         }},
        {"number",
         [](RequestItems& items) { items.u32(2009, 5); },
         {
             "alert 1020 condition 7 user 1 halvorn 2",
             "  53000097 [0] [5]",
         }},
        {"flag",
         [](RequestItems& items) { items.u32(7179, 3); },
         {
             "alert 1020 condition 7 user 1 halvorn 2",
             "  53000098 [Disabled] [Enabled]",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        RequestItems items;
        c.item(items);
        EXPECT_EQ(set(items).reply.status(), 1u);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// An item that fills the copy buffer (4,104 bytes, without its NUL) is read;
// a longer one refuses the request whole, before anything is stored, rather
// than cutting the walk short.
TEST_F(LegacyDownloadSettings, AnItemOverTheCopyBufferRefusesTheRequest) {
    const struct {
        size_t length;
        bool stored;
    } cases[] = {{4104, true}, {4105, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        settingsWritten();
        RequestItems items;
        items.text(7161, "ftp.before.lan");
        const std::string location(c.length, 'u');
        items.add(7167, location.data(), static_cast<uint32_t>(location.size()));
        items.text(7965, "https://after.lan");
        const LegacyAnswer answer = set(items);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), c.stored ? 1u : 0u) << answer.reply.statusText();
        EXPECT_EQ(settingsWritten().size(), c.stored ? 3u : 0u);
        if (!c.stored) {
            EXPECT_NE(answer.reply.statusText().find("[4105]"), std::string::npos);
        }
        KZGlobalParam params;
        ASSERT_EQ(params.setRarazizeFTPSite(""), 0);
        ASSERT_EQ(params.setRarazizeHTTPSite(""), 0);
        ASSERT_EQ(params.setRarazizePatchUnixShareLocation(""), 0);
    }
}

// A patch-location password that cannot be compared with the stored one,
// or whose store fails, leaves the setting and its registry mirror as they
// were; only the failed store is answered as a failure.
TEST_F(LegacyDownloadSettings, APasswordNotStoredIsNotMirrored) {
    const struct {
        const char* what;
        const char* stored;
        bool storeFails;
        std::pair<uint32_t, std::string> answer;
    } cases[] = {
        {"a stored value that is no stored form", "not-a-stored-form", false, {1u, ""}},
        {"a store that fails", "", true, {0u, localized(Msg::PatchDirectoryPasswordNotSet)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM QZGlobalParam WHERE name = 'RarazizePatchDirectoryPassword'");
        if (*c.stored)
            sql("INSERT INTO QZGlobalParam (name, value) VALUES ('RarazizePatchDirectoryPassword', ?1)",
                {std::string(c.stored)});
        RequestItems items;
        sealed(items, Item::PatchLocationPassword, "cache-secret");
        LegacyAnswer answer;
        {
            std::unique_ptr<FailingWrite> fault;
            if (c.storeFails) fault = std::make_unique<FailingWrite>("QZGlobalParam", 1);
            answer = set(items);
        }
        EXPECT_EQ(std::make_pair(answer.reply.status(), answer.reply.statusText()), c.answer);
        EXPECT_EQ(setting("RarazizePatchDirectoryPassword"), c.stored);
        EXPECT_EQ(registry("pACCESS"), "<none>");
    }
}

// Failures are answered with their texts joined, the other items still
// stored: a share the service refuses, stores that fail, a caller who may
// not change the settings.
TEST_F(LegacyDownloadSettings, FailuresAreAnsweredWithTheirTexts) {
    serviceAnswers(5);
    RequestItems items;
    items.text(7161, "ftp.first.lan");
    items.text(7164, "/var/cache/other");
    items.text(11902, "Cache$");
    LegacyAnswer answer = set(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), localized(Msg::SoftwareShareNotCreated));
    EXPECT_EQ(setting("RarazizeFTPSite"), "ftp.first.lan");
    EXPECT_EQ(setting("SoftwareShare"), "");

    RequestItems failing;
    failing.text(7965, "https://fails.lan");
    failing.text(9759, "pre");
    {
        FailingWrite fault("QZGlobalParam", 1);
        answer = set(failing);
    }
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), localized(Msg::HttpSiteNotSet) + localized(Msg::ConfigFilePrefixNotSet));
    EXPECT_EQ(setting("RarazizeHTTPSite"), "");
    EXPECT_EQ(setting("RarazizeConfigFilePrefix"), "");

    settingsWritten();
    answer = set(items, 10);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_TRUE(settingsWritten().empty());
}

}  // namespace legacy_download_settings_test
