/*
 * Sets up database rows, a settings file and a scripted update service, and gives tests helpers to
 * fill the settings and observe what the tested code did. Effects show in three places: temporary
 * triggers log each setting written to the database, registry() reads the settings file, and
 * sharesRequested() decodes what the peer received. A test calls serviceAnswers() before the code
 * that contacts the service. Both storeEverySetting() and settingsWritten() empty the write log,
 * so each later reading covers only newer writes.
 */
#pragma once
// The software-update download settings' world: the central server (client
// 2, server.lan, platform type 1) with its own cache row, contents of
// release 30 and a content configuration; client 5 (alpha) serves the Unix
// share. The local settings name server.lan as the central server's host and
// reach its update service at the scripted peer `service`; the settings'
// registry mirror is that file's section "SoftwareCache".

#include "msg/UpdatePatches.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class DownloadSettingsFixture : public RightsFixture {
protected:
    static constexpr uint32_t kAttach = CKzNetwork::kAttachServiceType, kXml = CKzNetwork::kXmlMessageType;

    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);
        // Clients come before the rows that name them by id, as release 30 does further down,
        // which keeps the order valid where foreign keys are enforced.
        seedClient(2, "server").host("server.lan");
        seedClient(5, "alpha").host("alpha");
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 1)");
        sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, cachePath, username, passwd, inSyncWithOQ, packageStatus) "
            "VALUES (1, 2, '/cache', 'u2', 'stored-secret', 1, 3)");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11.0.0')");
        sql("INSERT INTO PatchMultiCache (clientId, releaseId, osId, highestSP, cuNumber) VALUES (2, 30, 1, '24', "
            "'3')");
        sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (2, 30, "
            "'<EVGui_PatchUAContentConfigs><configs clientId=\"2\"/></EVGui_PatchUAContentConfigs>')");
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        m_settingsFile = tempDir().file("platform.ini");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // complete and closed before it becomes the settings file.
        std::ofstream(m_settingsFile) << "[Base]\nsHostName = server.lan\n[ClientMachines]\nserver.lan = 127.0.0.1:"
                                      << service.port() << "\n";
        KZPlatformInfo::setSettingsFile(m_settingsFile);
        // Temporary tables and triggers belong to this connection: they leave the database's own
        // schema alone, and writes made through another connection are not logged. A write that is
        // rolled back takes its log row with it.
        sql("CREATE TEMP TABLE settingWrites (name TEXT)");
        sql("CREATE TEMP TRIGGER settingInserted AFTER INSERT ON QZGlobalParam BEGIN INSERT INTO settingWrites "
            "VALUES (new.name); END");
        // Needed beside the insert trigger, since a setting that already has a row is changed by
        // an update. SQLite fires it even when the new value equals the old one.
        sql("CREATE TEMP TRIGGER settingUpdated AFTER UPDATE ON QZGlobalParam BEGIN INSERT INTO settingWrites "
            "VALUES (new.name); END");
    }
    void TearDown() override {
        // The fixture's own settings are undone before the base class takes down what they were
        // built on.
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    static std::string storedForm(const char* clear) {
        char stored[KZPassword::kMaxShortForm + 1];
        // Goes in as the size of the whole buffer, including the extra byte for the terminating
        // NUL.
        unsigned long capacity = sizeof stored;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(KZPassword().encryptStrong(clear, stored, &capacity));
        return stored;
    }
    static std::string plainOf(const std::string& stored) {
        std::string plain(512, '\0');
        unsigned long capacity = plain.size();
        // The marker makes a comparison with the expected clear text fail readably when a password
        // was stored in a form that does not decrypt.
        if (!KZPassword().decrypt(stored.c_str(), plain.data(), &capacity)) return "<not a stored form>";
        // Going through c_str() cuts the text at its first NUL. Returning `plain` itself would
        // give 512 characters, padding included, and never equal a shorter literal.
        return plain.c_str();
    }

    // Every setting stored, its passwords too.
    void storeEverySetting() {
        // Passwords are handed over already in stored form, which plainOf() can turn back. A
        // failing ASSERT leaves only this helper, not the calling test, and then the log is not
        // emptied.
        KZGlobalParam params;
        ASSERT_EQ(params.setRarazizeFTPSite("ftp.updates.lan"), 0);
        ASSERT_EQ(params.setRarazizeFTPSiteUserName("ftpuser"), 0);
        ASSERT_EQ(params.setRarazizeFTPSitePassword(storedForm("ftp-secret")), 0);
        ASSERT_EQ(params.setRarazizePatchFTPOperationType(2), 0);
        ASSERT_EQ(params.setRarazizePatchShouldUsePassiveFTP(1), 0);
        ASSERT_EQ(params.setRarazizePatchShouldUsePassiveFTPProxy(1), 0);
        ASSERT_EQ(params.setRarazizePatchHTTPProxyServer("http-proxy.lan", 3128), 0);
        ASSERT_EQ(params.setRarazizePatchHTTPProxyUsername("httpuser"), 0);
        ASSERT_EQ(params.setRarazizePatchHTTPProxyPassword(storedForm("http-secret")), 0);
        ASSERT_EQ(params.setRarazizePatchFTPProxyServer("ftp-proxy.lan", 2121), 0);
        ASSERT_EQ(params.setRarazizePatchFTPProxyUsername("proxyuser"), 0);
        ASSERT_EQ(params.setRarazizePatchFTPProxyPassword(storedForm("proxy-secret")), 0);
        ASSERT_EQ(params.setRarazizePatchFTPProxyLocation("site-proxy"), 0);
        ASSERT_EQ(params.setRarazizePatchDirectory("/var/cache/updates"), 0);
        ASSERT_EQ(params.setRarazizePatchDirectoryUserName("cacheuser"), 0);
        ASSERT_EQ(params.setRarazizePatchDirectoryPassword(storedForm("cache-secret")), 0);
        ASSERT_EQ(params.setRarazizePatchUnixShareLocation("/net/server/cache"), 0);
        ASSERT_EQ(params.setRarazizePatchUnixUserName("unixuser"), 0);
        ASSERT_EQ(params.setRarazizePatchUnixShareClient(5), 0);
        ASSERT_EQ(params.setRarazizePatchUnixShareFlag(5ull), 0);
        ASSERT_EQ(params.setRarazizePatchDownloadProtocol("HTTPS"), 0);
        ASSERT_EQ(params.setRarazizeHTTPSite("https://updates.lan"), 0);
        ASSERT_EQ(params.setRarazizeHTTPUseToken(true), 0);
        ASSERT_EQ(params.setRarazizeConfigFilePrefix("cfg"), 0);
        // Drops the log rows of the calls above, so that settingsWritten() reports only what the
        // tested code writes afterwards.
        sql("DELETE FROM settingWrites");
    }

    // The settings written since the last call, in order (a server's host
    // and port as two).
    static std::vector<std::string> settingsWritten() {
        // Ascending rowid is the order of insertion here, and a setting written twice is listed
        // twice.
        std::vector<std::string> names = column("SELECT name FROM settingWrites ORDER BY rowid");
        sql("DELETE FROM settingWrites");
        return names;
    }
    static std::string setting(const char* name) {
        std::string value;
        // The result of get is not checked, so a test sees the text alone and not whether the read
        // succeeded.
        KZGlobalParam().get(name, value);
        return value;
    }

    // The registry mirror's value, "<none>" when it was never written.
    static std::string registry(const char* value) {
        // The preset tells a missing value from one stored empty, which comes back as an empty
        // text.
        std::string text = "<none>";
        KZPlatformInfo().getString("SoftwareCache", value, text);
        return text;
    }

    // The update service attaches and answers every share request with `code`.
    void serviceAnswers(long long code) {
        UpdatePatches::GenericResponse answer;
        // For 0 the field is left unset rather than set to 0, so success is an answer without an
        // error code.
        if (code != 0) answer.setint64(UpdatePatches::GenericResponseFields::errorCode, code);
        std::string xml;
        ASSERT_EQ(answer.serialize(xml, true), 0);
        // The attach succeeds whatever `code` is; the code travels only in the XML reply.
        service.on(kAttach, {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(0))});
        service.on(kXml, {ClientPeer::single(kXml, xml)});
    }
    // The share requests the service received.
    std::vector<UpdatePatches::ShareSoftwareCache> sharesRequested() const {
        std::vector<UpdatePatches::ShareSoftwareCache> shares;
        for (const PeerMessage& message : service.received()) {
            // The peer also records the attach messages, which are no share requests.
            if (message.messageType != kXml) continue;
            UpdatePatches::ShareSoftwareCache share;
            // A message that fails to parse is reported with its payload but still added, so the
            // list's length matches the number of XML messages.
            EXPECT_EQ(share.unserialize(message.payload), 0) << message.payload;
            shares.push_back(share);
        }
        return shares;
    }

    // Built with the fixture object, before SetUp() runs, which is why its port can be written
    // into the settings file there. GoogleTest makes a new fixture for each test, so no messages
    // carry over.
    ClientPeer service;

private:
    std::string m_settingsFile;
};
