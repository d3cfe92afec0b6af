// The Halvorn entity's items of the apply request, the archive group, the
// renames and the retry settings.

#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <fstream>
#include <string>
#include <vector>

namespace halvorn_entity_items_test {

class HalvornEntityItems : public HalvornApplyFixture {
protected:
    static std::string setting(const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT value FROM APP_HalvornSetting WHERE name = '" + name + "' AND modified = 0");
        return values.empty() ? "" : values.front();
    }
};

TEST_F(HalvornEntityItems, SettingsAreSavedWithTheHalvorn) {
    struct Case {
        const char* name;
        RequestItems items;
        const char* setting;
        const char* value;
        uint32_t status;
        std::vector<std::string> audits, alerts;  // the change's audit entry and alert comment
    } cases[] = {
        {"the mail server",
         RequestItems().text(7141, "smtp.lan"),
         "SMTPServer",
         "smtp.lan",
         1,
         {"54000142 user 1 entity 0:0", "  550002CE 0 0 Mail server changed from [] to [smtp.lan]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300001C [] [smtp.lan]"}},
        {"the port",
         RequestItems().u32(7182, 2525),
         "SMTPPort",
         "2525",
         1,
         {"54000142 user 1 entity 0:0", "  550002D0 0 0 SMTP port changed from [0] to [2525]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300001E [0] [2525]"}},
        {"a port past 65,535 is refused", RequestItems().u32(7182, 70000), "SMTPPort", "", 0, {}, {}},
        {"hide NCO with 2",
         RequestItems().u32(2421, 2),
         "HideNCO",
         "1",
         1,
         {"54000142 user 1 entity 0:0", "  550002EE 0 0 Hide NCO changed by [admin]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300003B [enabled]"}},
        {"a collected failure saves nothing and records nothing",
         RequestItems().text(7141, "smtp.lan").u32(7182, 0),
         "SMTPServer",
         "",
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_HalvornSetting");
        forgetRecords();
        const LegacyAnswer answer = apply(c.items);
        EXPECT_EQ(answer.reply.status(), c.status) << answer.reply.statusText();
        EXPECT_EQ(setting(c.setting), c.value);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

TEST_F(HalvornEntityItems, StoredValuesAreNotAudited) {
    struct Case {
        const char* name;
        const char* setting;
        const char* stored;
        RequestItems items;
    } cases[] = {
        {"SSL required with every bit", "SMTPSSLRequired", "-1", RequestItems().u32(16040, 0xFFFFFFFF)},
        {"StartTLS with every bit", "SMTPStartTLS", "-1", RequestItems().u32(16104, 0xFFFFFFFF)},
        {"the port", "SMTPPort", "25", RequestItems().u32(7182, 25)},
        {"the mail server", "SMTPServer", "smtp.lan", RequestItems().text(7141, "smtp.lan")},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_HalvornSetting");
        sql("DELETE FROM EvGuiAuditParams");
        sql("INSERT INTO APP_HalvornSetting (halvornId, name, value) VALUES (2, ?1, ?2)",
            {std::string(c.setting), std::string(c.stored)});
        const LegacyAnswer answer = apply(c.items);
        EXPECT_EQ(answer.reply.status(), 1u) << c.name << ": " << answer.reply.statusText();
        EXPECT_EQ(auditMessages(), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(HalvornEntityItems, RecordedRenameRenamesTheClientAndTheHalvorn) {
    RequestItems items;
    items.numbered(7918, 2, "central");
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"central"});
    EXPECT_EQ(column("SELECT aliasName FROM APP_Halvorn WHERE id = 2"), std::vector<std::string>{"central"});
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002F1"});
}

TEST_F(HalvornEntityItems, PushedRenameWithoutItsPeerFailsClearly) {
    RequestItems items;
    items.numbered(7915, 2, "central");
    const LegacyAnswer answer = apply(items);
    ASSERT_FALSE(statuses(answer).empty());
    EXPECT_EQ(statuses(answer).front(),
              (std::pair<uint32_t, std::string>{0, "The new client name could not be set on the client machine."}));
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"server"});
}

// A pushed rename that the client machine takes: the client machine is told
// the Halvorn client's id with its old and new names, and the client and
// the Halvorn are renamed; one that it refuses renames nothing.
TEST_F(HalvornEntityItems, PushedRenameTellsTheClientMachine) {
    ClientPeer peer;
    const std::string settings = tempDir().file("platform.ini");
    std::ofstream(settings) << "[ClientMachines]\nserver.lan = 127.0.0.1:" << peer.port() << "\n";
    KZPlatformInfo::setSettingsFile(settings);
    const uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    const struct {
        const char* name;
        uint32_t answer;
        const char* outcome;
    } cases[] = {
        {"refused", 5, R"(answer: legacy, result 0
status code 0 request 0x29: The new client name could not be set on the client machine.
status code 0 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
told: \x00\x00\x00\x02\x00server\x00central\x00\x00\x00\x00
)"},
        {"taken", 0, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=server.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=central simOperatingSystemId=0 net_hostname=server.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Halvorn id=2 number=0 clientId=0 parentId=0 aliasName=Halvorn flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
+ APP_Halvorn id=2 number=0 clientId=0 parentId=0 aliasName=central flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F0 text=Halvorn renamed, with its client's machine, by [admin]
told: \x00\x00\x00\x02\x00server\x00central\x00\x00\x00\x00
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.on(type, {ClientPeer::single(type + 1, ClientPeer::be32(c.answer))});
        const size_t before = peer.received().size();
        RequestItems items;
        items.numbered(7915, 2, "central");
        const std::string outcome = apply_outcome::outcomeOf([&] { return apply(items); });
        const auto received = peer.received();
        EXPECT_EQ(outcome + "told: " + (received.size() > before ? escapedBytes(received[before].payload) : "") + "\n",
                  c.outcome);
    }
    KZPlatformInfo::setSettingsFile("");
}

TEST_F(HalvornEntityItems, EmptyNewNameIsRefused) {
    RequestItems items;
    items.numbered(7918, 2, "");
    EXPECT_EQ(apply(items).reply.status(), 0u);
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"server"});
}

TEST_F(HalvornEntityItems, ArchiveGroupIsStoredAtOnce) {
    RequestItems items;
    items.numbered(2231, 12, "dr-policy");
    EXPECT_EQ(apply(items).reply.status(), 1u);
    EXPECT_EQ(parameter("ERArchiveGroup"), "12");
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002CC"});
}

// A stored archive group that cannot be read, or a new one that cannot be
// stored, collects its failure and records nothing.
TEST_F(HalvornEntityItems, ArchiveGroupThatCannotBeReadOrStored) {
    const struct {
        const char* name;
        apply_outcome::Faults faults;
        const char* outcome;
    } cases[] = {
        {"unreadable", {nullptr, 0, "QZGlobalParam"}, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Archive Group in Rarazize database.\n
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [ERArchiveGroup]: integer overflow
error ::onHalvornParametersReturn: Error [1] returned by getERArchiveGroup.
)"},
        {"refused", {"QZGlobalParam", 1, nullptr}, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Archive Group in Rarazize database.\n
rows:
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [ERArchiveGroup]: write refused
error ::onHalvornParametersReturn: Error [19] returned by setERArchiveGroup.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        storeParameter("ERArchiveGroup", "7");
        RequestItems items;
        items.numbered(2231, 12, "dr-policy");
        EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(items); }, c.faults), c.outcome);
    }
}

TEST_F(HalvornEntityItems, NetworkRetryOfTheHalvornsClient) {
    struct Case {
        const char* name;
        int32_t retry[3];
        std::vector<std::string> audits;
    } cases[] = {
        {"the stored settings", {1, 30, 40}, {}},
        {"flag 2 against a stored true", {2, 30, 40}, {"0x550002FD"}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM EvGuiAuditParams");
        const LegacyAnswer answer = apply(RequestItems().add(15915, c.retry, sizeof c.retry));
        EXPECT_EQ(answer.reply.status(), 1u) << c.name << ": " << answer.reply.statusText();
        EXPECT_EQ(auditMessages(), c.audits) << c.name;
    }
}

// The entity's settings, the archive group and the recorded rename held
// whole, after what `before` applied: the answer, the rows changed and the
// records, with the nth write of a table, or every row of one, failing where
// the case says.
TEST_F(HalvornEntityItems, EachEntitySettingRunWhole) {
    struct Case {
        const char* name;
        RequestItems before;
        RequestItems items;
        apply_outcome::Faults faults;
        const char* outcome;
    };
    const apply_outcome::Faults unsaved{"APP_HalvornSetting", 1, nullptr};
    const apply_outcome::Faults unread{nullptr, 0, "APP_HalvornSetting"};
    const Case cases[] = {
        {"the SMTP switches and names",
         {},
         RequestItems().u32(16040, 1).u32(16041, 1).text(16042, "mailer").text(16043, "Backups").u32(16104, 1),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=SMTPCredentialsRequired position=0 value=1 created=<time> modified=0
+ APP_HalvornSetting id=2 halvornId=2 name=SMTPDisplayName position=0 value=Backups created=<time> modified=0
+ APP_HalvornSetting id=3 halvornId=2 name=SMTPSSLRequired position=0 value=1 created=<time> modified=0
+ APP_HalvornSetting id=4 halvornId=2 name=SMTPStartTLS position=0 value=1 created=<time> modified=0
+ APP_HalvornSetting id=5 halvornId=2 name=SMTPUserName position=0 value=mailer created=<time> modified=0
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002FF text=SMTP connection security changed by [admin]
  messageId=0x55000300 text=SMTP credentials required changed by [admin]
  messageId=0x55000302 text=SMTP user name changed from [] to [mailer]
  messageId=0x55000303 text=SMTP display name changed from [] to [Backups]
  messageId=0x550002FF text=SMTP connection security changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The SMTP connection's security changed.\nSMTP credentials required changed.\nThe SMTP user name changed from [] to [mailer].\nThe SMTP display name changed from [] to [Backups].\nThe SMTP connection's security changed.
  eventMessageId=0x4A00003F commentMessageId=0x530003DE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003DF argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=11 sequence=3 text=mailer
  eventMessageId=0x4A00003F commentMessageId=0x530003DD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530003DD argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530003DD argumentType=11 sequence=4 text=Backups
  eventMessageId=0x4A00003F commentMessageId=0x530003DE argumentType=14 sequence=5
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The SMTP connection's security changed.; SMTP credentials required changed.; The SMTP user name changed from [] to [mailer].; The SMTP display name changed from [] to [Backups].; The SMTP connection's security changed.]
)"},
        {"the SMTP user renamed",
         RequestItems().text(16042, "mailer"),
         RequestItems().text(16042, "postman"),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_HalvornSetting id=6 halvornId=2 name=SMTPUserName position=0 value=mailer created=<time> modified=0
+ APP_HalvornSetting id=6 halvornId=2 name=SMTPUserName position=0 value=mailer created=<time> modified=<time>
+ APP_HalvornSetting id=7 halvornId=2 name=SMTPUserName position=0 value=postman created=<time> modified=0
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000302 text=SMTP user name changed from [mailer] to [postman]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The SMTP user name changed from [mailer] to [postman].
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=11 sequence=1 text=mailer
  eventMessageId=0x4A00003F commentMessageId=0x530003DC argumentType=11 sequence=1 text=postman
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The SMTP user name changed from [mailer] to [postman].]
)"},
        {"the message size, the update intervals and the exact index",
         {},
         RequestItems().u32(7184, 2048).u32(15413, 30).u32(15517, 45).u32(7183, 1),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_HalvornSetting id=10 halvornId=2 name=SMTPMaxMessageSizeKB position=0 value=2048 created=<time> modified=0
+ APP_HalvornSetting id=11 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
+ APP_HalvornSetting id=8 halvornId=2 name=DataClassificationUpdateMin position=0 value=45 created=<time> modified=0
+ APP_HalvornSetting id=9 halvornId=2 name=DataReplicationUpdateMin position=0 value=30 created=<time> modified=0
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002D1 text=SMTP maximum message size changed from [0] to [2048]
  messageId=0x550002EB text=Data replicator update interval changed from [0] to [30]
  messageId=0x550002EC text=Data classification update interval changed from [0] to [45]
  messageId=0x550002EF text=Restore by the exact index changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The SMTP maximum message size changed from [0] KB to [2048] KB.\nThe data replicator update interval changed from [0] to [30] minutes.\nThe data classification update interval changed from [0] to [45] minutes.\nRestores by the exact index are enabled.
  eventMessageId=0x4A00003F commentMessageId=0x5300001F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001F argumentType=6 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001F argumentType=6 sequence=1 text=2048
  eventMessageId=0x4A00003F commentMessageId=0x53000039 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000039 argumentType=6 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000039 argumentType=6 sequence=2 text=30
  eventMessageId=0x4A00003F commentMessageId=0x5300003A argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300003A argumentType=6 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300003A argumentType=6 sequence=3 text=45
  eventMessageId=0x4A00003F commentMessageId=0x5300003C argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300003C argumentType=11 sequence=4 text=enabled
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The SMTP maximum message size changed from [0] KB to [2048] KB.; The data replicator update interval changed from [0] to [30] minutes.; The data classification update interval changed from [0] to [45] minutes.; Restores by the exact index are enabled.]
)"},
        {"settings that cannot be saved",
         {},
         RequestItems().text(7141, "smtp.lan").u32(16040, 1),
         unsaved,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=5 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to update KZHalvorn object.
)"},
        {"an SSL switch that cannot be read", RequestItems().u32(16040, 1), RequestItems().u32(16040, 0).u32(7805, 4),
         unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to set SSL/TLS flag for SMTP.
status code 0 request 0x29: 
rows:
+ APP_WorkQueue id=7 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=3 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned by getIsSLLRequired.
)"},
        {"an SMTP user that cannot be read", RequestItems().text(16042, "mailer"),
         RequestItems().text(16042, "postman").u32(7805, 4), unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to get the SMTP username information.
status code 0 request 0x29: 
rows:
+ APP_WorkQueue id=9 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=4 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned by getSMTPUsername.
)"},
        {"a display name that cannot be read", RequestItems().text(16043, "Backups"),
         RequestItems().text(16043, "Nightly").u32(7805, 4), unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=11 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=5 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned by getSMTPDisplayName.
)"},
        {"a mail server that cannot be read", RequestItems().text(7141, "smtp.lan"),
         RequestItems().text(7141, "mail.lan").u32(7805, 4), unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Mail Server in Rarazize database.\n
rows:
+ APP_WorkQueue id=13 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=6 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned by getSMTPServer.
)"},
        {"the archive group kept",
         RequestItems().numbered(2231, 12, "dr-policy"),
         RequestItems().numbered(2231, 12, "dr-policy"),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=15 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"an archive group that cannot be stored",
         {},
         RequestItems().numbered(2231, 12, "dr-policy"),
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Archive Group in Rarazize database.\n
rows:
+ APP_WorkQueue id=16 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [ERArchiveGroup]: write refused
error ::onHalvornParametersReturn: Error [19] returned by setERArchiveGroup.
)"},
        {"an archive group that cannot be read",
         {},
         RequestItems().numbered(2231, 12, "dr-policy"),
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Archive Group in Rarazize database.\n
rows:
+ APP_WorkQueue id=17 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [ERArchiveGroup]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Error [1] returned by setERArchiveGroup.
)"},
        {"the recorded rename to the same name",
         {},
         RequestItems().numbered(7918, 2, "server"),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=18 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a recorded rename that cannot be stored",
         {},
         RequestItems().numbered(7918, 2, "central"),
         {"APP_Client", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=19 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [19] returned from update.
)"},
        {"a recorded rename of a client that cannot be read",
         {},
         RequestItems().numbered(7918, 2, "central"),
         {nullptr, 0, "APP_Client"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows: none
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned from KZClient->lookup.
error void EvHalvornParams::onHalvornParametersReturn(MessageInfo*): Error [1] in getting list of clients for work token WORK_TOKEN_REFRESH_SMTP_CONFIG. 
)"},
        {"a recorded rename of an unknown client",
         {},
         RequestItems().numbered(7918, 99, "central"),
         {},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=20 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [524289] returned from KZClient->lookup.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_HalvornSetting");
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM APP_WorkQueue");
        if (c.before.count() > 0) {
            EXPECT_EQ(apply(c.before).reply.status(), 1u);
        }
        EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(c.items); }, c.faults), c.outcome);
    }
}

}  // namespace halvorn_entity_items_test
