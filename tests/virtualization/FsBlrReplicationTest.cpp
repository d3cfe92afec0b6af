/*
 * Sends set-up, modification and flag requests for file-system block-level replication to a seeded
 * database and checks what comes of them: the answer, the changed rows, the logged lines and the
 * pair operations sent to alpha's service. The fixture seeds the GUIDs of two clients, a limited
 * user and one parent subclient; its helpers build a request, pass it through onMsgVirtualServer
 * and read the stored result back. Some tests call the handler's methods directly, to see results
 * that the message's answer does not carry. Faults come from temporary triggers, failing writes
 * and commits, a failing encoder and reads denied one at a time. The expected texts hold row ids
 * and read numbers, so the order of the seeding and of the handler's reads is part of what is
 * checked.
 */
#include "msg/Common.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs_blr_replication_test {

// Goes with each message sent to onMsgVirtualServer here, in the braces of callXml and
// callXmlText.
constexpr unsigned long kSetBlockLevelReplication = 0x0df3e9dc;
// Has to stay the user id that SetUp seeds and ties to role 21; the number is written out again
// there, so a change here alone would leave the refusal test with a user that has no role at all.
constexpr uint32_t kAlphaOnly = 11;
// SetUp writes these two GUIDs to clients 5 and 6, and the tests look for them again in the stored
// pair: alpha's as its source GUID, beta's as its destination GUID. They must differ from each
// other and from the 9999 GUID that some tests put into BlrPair by hand.
constexpr const char* kAlphaGuid = "11111111-2222-3333-4444-555555555555";
constexpr const char* kBetaGuid = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

using Request = EVGui::SetBlockLevelReplicationRequest;
using Response = EVGui::SetBlockLevelReplicationResp;
namespace Fields = EVGui::SetBlockLevelReplicationRequestFields;
using Volumes = std::vector<std::pair<std::string, std::string>>;

// File-system replication from alpha (5) to beta (6): alpha's file system
// (agent 33) holds the block-level subclient "fs-data" backing up /data with
// four streams; user 11 may manage alpha only; alpha's replication service
// answers.
class FsBlrReplicationTest : public BlrPairFixture {
protected:
    // The base set-up comes first because the statements below work on its clients. What follows
    // is seeded in a fixed order, as whole-outcome texts name the ids that come of it, such as
    // subclient 3 and backup set 42 for "fs-data".
    void SetUp() override {
        BlrPairFixture::SetUp();
        Common::RegisterSubsystem();
        // An UPDATE that matches no row is no error in SQL, so a missing client 5 or 6 would pass
        // here unnoticed and only show later, as a pair without the expected GUID.
        sql("UPDATE APP_Client SET GUID = ?1 WHERE id = 5", {std::string(kAlphaGuid)});
        sql("UPDATE APP_Client SET GUID = ?1 WHERE id = 6", {std::string(kBetaGuid)});
        seedUser(11, "Carol", "carol");
        // The role is tied to client 5 and to no other client. A request from alpha to beta by
        // this user therefore has rights on its source but none on its destination, which is the
        // case that RefusedSetUpsChangeNothing needs.
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (21, 'agents', '2')");
        sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (21, 11, 2, 5)");
        // The first subclient this class creates; it gets id 3 and the next one id 4, and both
        // numbers stand in the expected texts. A subclient seeded before it would shift them.
        dataParent = fileSystemSubclient("fs-data", {"/data"});
        // The host name is the key under which the tests read the sent operations back, with
        // proxies->pairOps("alpha.lan").
        heads({"alpha.lan"});
    }

    // A block-level subclient of alpha's file system backing up `paths`.
    static unsigned long fileSystemSubclient(const std::string& name, const std::vector<std::string>& paths,
                                             bool replication = false) {
        // Client 5, agent 33 and instance 1 are where a set-up looks for the parents of its
        // volumes: its failure to list them names client [5] and appType [33]. A subclient created
        // elsewhere would not be found as a parent.
        AppIdInfo info;
        info.halvornId = 2;
        info.clientId = 5;
        info.appTypeId = 33;
        info.instanceId = 1;
        info.backupSetName = "defaultBackupSet";
        info.subclientName = name;
        ApplicationId identity;
        identity.setAppIdInfo(info);
        // EXPECT and not ASSERT, here and in the other helpers that return a value: the ASSERT
        // macros of GoogleTest return without one and compile only in void functions. A failed
        // step is thus reported and the helper runs on.
        EXPECT_EQ(identity.createApplicationId(), 0);
        // Read back after the creation, since the id of the new subclient is not in `info` before;
        // both the SubclientConf below and the returned value take it from there.
        identity.getAppIdInfo(info);
        SubclientConf subclient(static_cast<unsigned long>(info.subclientId));
        BackupContent content;
        for (const std::string& path : paths) content.addToContent(path);
        EXPECT_EQ(subclient.updateFiles(content), 0);
        // The settings stored here take the first ids of APP_SubClientProp, and the first property
        // of a set-up is expected under id 4. One more property stored for "fs-data" would move
        // the ids in the whole-outcome texts of the set-up and the modification.
        EXPECT_EQ(subclient.setUseBlockLevelBackup(1), 0);
        EXPECT_EQ(subclient.setBlockLevelReplicationSC(replication), 0);
        // A set-up copies this number from the first parent of its volumes: the new subclient is
        // expected with MaxNumberOfStreams=4, and loses the row when the read of the parent's
        // streams is denied.
        EXPECT_EQ(subclient.setMaxNumberOfStreams(4), 0);
        EXPECT_EQ(subclient.update(), 0);
        return static_cast<unsigned long>(info.subclientId);
    }

    // Without a crash frequency the text holds the type alone, as
    // <BlockReplication_BLRRecoveryOptions recoveryType="1" /> for recoveryOptions(1). The handler
    // stores the text as it got it, so tests compare the stored property with a second call of
    // this method.
    static std::string recoveryOptions(int64_t type, int64_t crashFrequency = 0) {
        BlockReplication::BLRRecoveryOptions options;
        options.setint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType, type);
        // A crash frequency of 0 leaves the granular options out, and the pair then gets defaults:
        // 15 for the crash frequency, 1 for offPeakPruneAndMerge and -1 for the recovery point
        // store. The values set here (for instance 30, 0 and 7) differ from those, so a test that
        // reads them back can tell kept options from defaults.
        if (crashFrequency) {
            namespace G = BlockReplication::GranularRecoveryOptionsFields;
            // With `true` the member is added to `options` when it is not there yet, so what is
            // set through the pointer below becomes part of the serialized text.
            auto* granular = options.getObjectAccessor<BlockReplication::GranularRecoveryOptions>(
                true, BlockReplication::BLRRecoveryOptionsFields::granularOptions);
            for (const auto& [field, value] :
                 std::vector<std::pair<FkField, int64_t>>{{G::crashConsistentRpFrequency, crashFrequency},
                                                          {G::appConsistentRpFrequency, 60},
                                                          {G::rpIntervalAtRetentionEnd, 70},
                                                          {G::mergeRpsOlderThan, 80},
                                                          {G::changeJournalRetention, 90},
                                                          {G::switchToLiveAfterRpStoreOffline, 100},
                                                          {G::offPeakPruneAndMerge, 0},
                                                          {G::rpStoreId, 7}})
                granular->setint64(field, value);
        }
        // Serialized with `true`, the text has no XML declaration in front, which is how it is
        // expected in the stored property.
        std::string xml;
        EXPECT_EQ(options.serialize(xml, true), 0);
        return xml;
    }

    // Sets the id on whatever entity the field already has, so a second call for the same field
    // replaces the first id. Tests use this to turn a finished request into one with source 0 (no
    // head client) or with destination 77 (a client that does not exist).
    static void client(Request& request, const FkField& field, int64_t clientId) {
        request.getObjectAccessor<KzEntities::GenericEntity>(true, field)
            ->getObjectAccessor<KzEntities::ClientEntity>(true, KzEntities::GenericEntityFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    }

    // A request of `operation` for `subclient` from alpha to beta.
    static Request request(int64_t operation, unsigned long subclient, const Volumes& volumes,
                           const std::string& options) {
        // The operations used by the tests are 0 for a set-up, 1 and 2 for turning the flag on and
        // off, and 3 for a modification. For a set-up `subclient` is the parent whose record is
        // lent; for the others it is the subclient worked on.
        Request r;
        // Zero is left out of the request rather than sent as 0, for the operation as for the
        // subclient: a set-up is a request without an operation type, and one without a named
        // parent has no subclient entity.
        if (operation) r.setint64(Fields::operationType, operation);
        if (subclient)
            r.getObjectAccessor<KzEntities::SubClientEntity>(true, Fields::subclient)
                ->setint64(KzEntities::SubClientEntityFields::subclientId, static_cast<int64_t>(subclient));
        // Source and destination are fixed here; a test that needs another client changes the
        // finished request with client().
        client(r, Fields::source, 5);
        client(r, Fields::destination, 6);
        // An empty text leaves the field unset. A set-up is refused for that, while a modification
        // then keeps the recovery settings that are stored.
        if (!options.empty()) r.setstring(Fields::recoveryOptions, options);
        // Two different numbers, so that a mix-up of the two ends shows: they are expected as the
        // endpoint type properties of the subclient and as srcType=2 and dstType=3 of the pair.
        r.setint64(Fields::sourceEndpointType, 2);
        r.setint64(Fields::destinationEndpointType, 3);
        std::vector<Common::BLRFSVolumePair> pairs;
        int n = 0;
        for (const auto& [source, destination] : volumes) {
            // The reference holds only until the next emplace_back, which may move the elements;
            // it is used within one round of the loop and not after it.
            Common::BLRFSVolumePair& pair = pairs.emplace_back();
            pair.setstring(Common::BLRFSVolumePairFields::sourcePath, source);
            pair.setstring(Common::BLRFSVolumePairFields::destinationPath, destination);
            // The fixed part has 35 characters and the counter adds the last one, starting at 1:
            // the second volume gets a GUID ending in 000000000002. This works for up to nine
            // volumes; a tenth would make the text one character too long for a GUID.
            pair.setstring(Common::BLRFSVolumePairFields::sourceGuid,
                           "00000000-0000-0000-0000-00000000000" + std::to_string(++n));
        }
        // The flag requests pass no volumes and go out without a list, not with an empty one.
        if (!pairs.empty()) r.setlistobject(Fields::volumePairs, pairs);
        return r;
    }

    // Sends the request as a message, so that decoding, the check of the caller's rights and the
    // encoding of the answer are run with it. Only the error code and text come back; statuses of
    // single pairs in the answer are not seen through this method, so a test about them has to
    // compare the answer's XML.
    static std::pair<int64_t, std::string> ask(const Request& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const Response answer = callXml("onMsgVirtualServer", r, env, {kSetBlockLevelReplication}).decode<Response>();
        return {answer.getint64(EVGui::SetBlockLevelReplicationRespFields::errorCode),
                answer.getstring(EVGui::SetBlockLevelReplicationRespFields::errorText)};
    }

    // The answer to `r` with the pair operations it sent alpha's service, a
    // pair id and operation each.
    std::string answerAndPairOps(const Request& r) const {
        // The recorded operations add up over the whole test, so the count before the call marks
        // where those of this request begin. Without it, a modification's text would also show the
        // start that its set-up sent.
        const size_t before = proxies->pairOps("alpha.lan").size();
        Envelope env;
        caller(env, kAdmin);
        const XmlAnswer answer = callXml("onMsgVirtualServer", r, env, {kSetBlockLevelReplication});
        // A pair stopped and started again reads "pair operations: 1/5 1/6": pair 1, operation 5,
        // then pair 1, operation 6. With nothing sent the heading still stands alone on its line,
        // and keptNothing counts on that line being there.
        std::string sent = "pair operations:";
        const auto ops = proxies->pairOps("alpha.lan");
        for (size_t n = before; n < ops.size(); ++n)
            sent += " " + std::to_string(ops[n].first) + "/" + std::to_string(ops[n].second);
        return xmlAnswerText(answer.result, answer.xml) + sent + "\n";
    }

    // The answers the handler logged at level 10, each line's text.
    static std::vector<std::string> loggedAnswers(const EvLogCapture& log) {
        // The result holds one text for each answer logged while the capture lived. The tests
        // expect exactly one for a request, whether it succeeds, is refused or cannot be encoded,
        // so a second line would fail them as much as a missing one.
        std::vector<std::string> texts;
        for (const EvLogLine& line : log.lines())
            if (line.level == 10 && line.tag == "setBlockLevelReplicationReq") texts.push_back(line.text);
        return texts;
    }

    // The status is not looked at, so a deleted subclient of the name is found as well. Once a
    // name has been deleted and created again two rows match; the test of that case takes the
    // first id before the second set-up.
    static long long subclientNamed(const std::string& name) {
        return number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name});
    }
    // Only the row with modified = 0 is the current value: a replaced value stays in the table
    // with the time of its replacement, as the volume pairs do after a modification. "(none)"
    // tells a property that is not stored from one stored empty. The name goes into the SQL as it
    // is and must hold no quote.
    static std::string property(long long subclient, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_SubClientProp WHERE modified = 0 AND componentNameId = " +
                   std::to_string(subclient) + " AND attrName = '" + name + "'");
        return values.empty() ? "(none)" : values.front();
    }
    // The paths as the subclient's content gives them, which is not always how the request spelled
    // them: volumes "/data/" and "/logs/" come back as "/data" and "/logs". The texts are copied
    // because `files`, whose entries are pointers, ends with the method.
    static std::vector<std::string> content(long long subclient) {
        BackupContent files;
        EXPECT_EQ(SubclientConf(static_cast<unsigned long>(subclient)).getFiles(files), 0);
        std::vector<std::string> paths;
        for (const std::string* path : files) paths.push_back(*path);
        return paths;
    }

    // What a set-up changes, in the tables' order.
    static std::vector<std::string> setUpTables() {
        // The list is compared as a whole with RowChanges::tables(), so the order counts as well
        // as the names; a new table has to go in at its place by name.
        return {"APP_Application",   "APP_BackupSetName", "APP_BackupSetProp", "APP_EntityContent",
                "APP_SubClientProp", "BlrPair",           "BlrPairDisk",       "BlrPairProp"};
    }
    // The stored settings of `subclient` but its volume pairs, a line each.
    static std::vector<std::string> settingsOf(long long subclient) {
        // The volume pairs are left out, so two set-ups with different volumes can be held against
        // the same list. For a subclient that does not exist the result is empty, which is what
        // the refused set-ups expect.
        return column(
            "SELECT attrName || '=' || attrVal FROM APP_SubClientProp WHERE modified = 0 AND "
            "componentNameId = ?1 AND attrName <> 'BLR Volume Pairs' ORDER BY attrName",
            {subclient});
    }
    // The settings of a set-up of /data with recovery type 1 (dataParent the
    // parent of /data), with those of the closing update when it was stored.
    std::vector<std::string> setUpSettings(bool closingUpdate) const {
        // In the order in which settingsOf returns the names, which goes without regard to case:
        // "Block..." stands before "BLR ..." because o comes before r. In the parent map each part
        // has its length in front: parent 3 of "/data/" gives 6:/data/1:3, since "/data/" has six
        // characters and "3" has one.
        std::vector<std::string> settings = {
            "Block Level Replication Recovery Options XML=" + recoveryOptions(1),
            "BlockLevelReplicationSC=1",
            "BLR Parent Volume Subclient Map=6:/data/" + std::to_string(std::to_string(dataParent).size()) + ":" +
                std::to_string(dataParent),
            "EnableMetadataBackup=0",
            "EnableSnapBackups=1",
            "FSBLR Destination Endpoint Type=3",
            "FSBLR Source Endpoint Type=2",
        };
        // These two are written by the closing update and by nothing before it, so they are
        // missing together when it fails at its first write. They go in here, between the endpoint
        // types and SnapEngine, to keep the order of the names.
        if (closingUpdate) settings.insert(settings.end(), {"Hidden=1", "MaxNumberOfStreams=4"});
        settings.insert(settings.end(), {"SnapEngine=1", "TrueUpOptionEnabledForFS=1", "UseBlockLevelBackup=1"});
        return settings;
    }

    // Filled by SetUp. A test that passes it to request() names the parent; one that passes 0 lets
    // the handler find the parent by the volumes.
    unsigned long dataParent = 0;
    // With closing slashes on purpose of the checks below: they are gone in the subclient's name
    // (".../data/logs") and content, but kept in the parent map, the volume pairs and the pair's
    // disks. Only "/data/" has a parent in the seeded rows; "/logs/" has none, and the set-up goes
    // through all the same.
    const Volumes dataAndLogs{{"/data/", "/replica/data"}, {"/logs/", "/replica/logs"}};
};

// Follows one set-up from its answer through the backup set, the subclient, its settings and its
// pair to the start sent to alpha's service, then makes a second one to the same destination. The
// first part needs a database without pairs, as beta's GUID goes to the pair only while no other
// holds it.
TEST_F(FsBlrReplicationTest, SetUpCreatesTheHiddenSubclientAndStoresAndStartsItsPair) {
    EvLogCapture log;
    EXPECT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(1))), std::make_pair(int64_t{0}, std::string()));
    EXPECT_EQ(loggedAnswers(log), std::vector<std::string>{"serialized xml [<?xml version='1.0' encoding='UTF-8'?>"
                                                           "<EVGui_SetBlockLevelReplicationResp errorCode=\"0\" />]"});

    // The name is built from the two clients' names and the volumes run together without their
    // closing slashes: "/data/" and "/logs/" give "/data/logs", and a single "/srv" gives
    // "BLRSC_alpha_beta_/srv". The backup set has the same name with BLRBS in front.
    const long long subclient = subclientNamed("BLRSC_alpha_beta_/data/logs");
    // Stops the test here, since the checks below ask by this id and would otherwise report a row
    // of differences with one cause.
    ASSERT_GT(subclient, 0);
    EXPECT_EQ(column("SELECT p.attrVal FROM APP_BackupSetProp p JOIN APP_BackupSetName b ON b.id = "
                     "p.componentNameId WHERE b.name = 'BLRBS_alpha_beta_/data/logs' AND p.attrName = 'Hidden'"),
              (std::vector<std::string>{"1"}));
    // Agent and instance in one number: 33 * 10 + 1 = 331. That reads back clearly as long as the
    // instance has one digit.
    EXPECT_EQ(number("SELECT appTypeId * 10 + instance FROM APP_Application WHERE id = ?1", {subclient}), 331);
    EXPECT_EQ(content(subclient), (std::vector<std::string>{"/data", "/logs"}));
    const struct {
        const char* name;
        std::string value;
    } settings[] = {
        {"BlockLevelReplicationSC", "1"},
        {"UseBlockLevelBackup", "1"},
        {"Hidden", "1"},
        {"MaxNumberOfStreams", "4"},
        {"FSBLR Source Endpoint Type", "2"},
        {"FSBLR Destination Endpoint Type", "3"},
        {"BLR Parent Volume Subclient Map",
         "6:/data/" + std::to_string(std::to_string(dataParent).size()) + ":" + std::to_string(dataParent)},
        {"Block Level Replication Recovery Options XML", recoveryOptions(1)},
    };
    for (const auto& s : settings) EXPECT_EQ(property(subclient, s.name), s.value) << s.name;
    // Only one path is looked for, because the property holds one serialized element for each
    // volume; the disks checked below show the whole mapping, and the denied-read test compares
    // the stored text in full.
    EXPECT_NE(property(subclient, "BLR Volume Pairs").find("/replica/logs"), std::string::npos);

    std::list<BlrDB::Pair> pairs;
    BlrDB::Pair filter;
    filter.subclientId = static_cast<int32_t>(subclient);
    ASSERT_FALSE(BlrDB().getPairs(filter, pairs).IsError());
    ASSERT_EQ(pairs.size(), 1u);
    const BlrDB::Pair& pair = pairs.front();
    // The tail and the destination are both beta: the pair runs straight from head to destination
    // with no client in between.
    EXPECT_EQ(std::make_tuple(pair.headClientId, pair.tailClientId, pair.destinationClientId),
              std::make_tuple(5, 6, 6));
    EXPECT_EQ(pair.sourceGuid.toString(), kAlphaGuid);
    EXPECT_EQ(pair.destinationGuid.toString(), kBetaGuid);
    std::vector<std::string> disks;
    for (const BlrDB::Disk& disk : pair.disks)
        disks.push_back(disk.sourceName + ">" + disk.destinationName + " " + disk.kind + " " +
                        disk.sourceGuid.toString());
    // Source and destination keep the spelling of the request, slash included, and the GUIDs are
    // those request() counted up, so each disk is shown to have kept its own volume's values and
    // place.
    EXPECT_EQ(disks,
              (std::vector<std::string>{"/data/>/replica/data File System 00000000-0000-0000-0000-000000000001",
                                        "/logs/>/replica/logs File System 00000000-0000-0000-0000-000000000002"}));
    // One entry and no more: the set-up sends a single start (operation 6), under the id of the
    // stored pair.
    EXPECT_EQ(proxies->pairOps("alpha.lan"),
              (std::vector<std::pair<uint32_t, uint32_t>>{{static_cast<uint32_t>(pair.pairId), 6}}));

    // A second set-up to beta: beta's GUID belongs to the first pair.
    EXPECT_EQ(ask(request(0, 0, {{"/srv", "/replica/srv"}}, recoveryOptions(1))).first, 0);
    BlrDB::Pair second;
    // The filter of the first query is used again with only the subclient changed, and the list is
    // emptied below, so the count of one speaks for the second set-up alone.
    filter.subclientId = static_cast<int32_t>(subclientNamed("BLRSC_alpha_beta_/srv"));
    pairs.clear();
    ASSERT_FALSE(BlrDB().getPairs(filter, pairs).IsError());
    ASSERT_EQ(pairs.size(), 1u);
    // Both checks are needed: an empty GUID would also differ from beta's, and the pair has to get
    // a new one of its own.
    EXPECT_FALSE(pairs.front().destinationGuid.empty());
    EXPECT_NE(pairs.front().destinationGuid.toString(), kBetaGuid);
}

// While it lives, every write of the subclient property `name` is refused,
// as a constraint of the database would refuse it.
class RefusedProperty {
public:
    // Two triggers, as the store may add a row or change one. They are temporary, so they belong
    // to this connection and no table of the database is altered; ABORT undoes the one statement
    // and leaves the transaction open, so it is the handler that decides what happens to the rest.
    // The text "write refused" comes back in the answers. The trigger names are fixed: a second
    // object alive at the same time would fail to create its own.
    explicit RefusedProperty(const std::string& name) {
        for (const char* event : {"INSERT", "UPDATE"})
            sql(std::string("CREATE TEMP TRIGGER refused_") + event + " BEFORE " + event +
                " ON main.APP_SubClientProp WHEN NEW.attrName = '" + name +
                "' BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    }
    // Without the drop, the refusal would go on into the checks and the next case could not create
    // triggers of the same names.
    ~RefusedProperty() {
        for (const char* event : {"INSERT", "UPDATE"}) sql(std::string("DROP TRIGGER temp.refused_") + event);
    }
    // Not copyable, since the end of a copy would drop the triggers while the first object still
    // stands for the refusal.
    RefusedProperty(const RefusedProperty&) = delete;
    RefusedProperty& operator=(const RefusedProperty&) = delete;
};

// The snapshot settings are written where their steps stand, so that their
// failure stops the set-up and nothing of it stays; a failed update of the
// remaining settings goes on, and the subclient keeps its snapshot settings.
TEST_F(FsBlrReplicationTest, AFailedSnapshotSettingStopsTheSetUpAndAFailedUpdateKeepsThem) {
    // The two snapshot settings expect an answer with their own text, no changed table and no
    // property. "Hidden" expects success with the full list of tables, and the settings without
    // the two of the closing update.
    const struct {
        const char* refused;
        std::pair<int64_t, std::string> answer;
        std::vector<std::string> tables;      // changed by the run
        std::vector<std::string> properties;  // of the new subclient but its volume pairs
    } cases[] = {
        {"EnableSnapBackups", {1, "Failed to enable snap backup. Error [write refused]"}, {}, {}},
        {"SnapEngine", {1, "Failed to set snap engine to Native. Error [write refused]"}, {}, {}},
        // The update's first write: the flag and the number of streams it carries are lost, as the
        // update may fail and the set-up still succeed.
        {"Hidden", {0, ""}, setUpTables(), setUpSettings(false)},
    };
    // The cases share one database and one subclient name without a reset. That works because the
    // first two leave nothing behind; the one that succeeds has to be last, or the next would be
    // refused as already existing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        const RowSnapshot before = RowSnapshot::take();
        std::pair<int64_t, std::string> answer;
        {
            // The inner braces end the refusal as soon as the answer is there, before the rows are
            // compared and read.
            const RefusedProperty refused(c.refused);
            answer = ask(request(0, 0, dataAndLogs, recoveryOptions(1)));
        }
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(changes.tables(), c.tables) << changes.describe();
        const long long subclient = subclientNamed("BLRSC_alpha_beta_/data/logs");
        EXPECT_EQ(settingsOf(subclient), c.properties);
        // The flag of the backup set is also called Hidden but is stored in APP_BackupSetProp,
        // which the triggers do not touch. It is therefore there in the last case although the
        // subclient's own flag was refused; in the first two there is no backup set at all.
        EXPECT_EQ(column("SELECT p.attrVal FROM APP_BackupSetProp p JOIN APP_BackupSetName b ON b.id = "
                         "p.componentNameId WHERE b.name = 'BLRBS_alpha_beta_/data/logs' AND p.attrName = 'Hidden'"),
                  c.tables.empty() ? std::vector<std::string>{} : std::vector<std::string>{"1"});
    }
}

// Each case is refused at a different point, some before anything is written and some after the
// subclient was created within the transaction, such as the recovery type that builds no pair. The
// rows must be the same after either.
TEST_F(FsBlrReplicationTest, RefusedSetUpsChangeNothing) {
    const unsigned long noPolicyParent = dataParent;
    // Storage policy 1 is no storage policy either.
    const unsigned long firstPolicyParent = fileSystemSubclient("fs-first", {"/first"});
    // The update makes the second parent differ from "fs-data" only in its policy number, so that
    // both 0 and 1 are shown to be refused with the same text.
    sql("UPDATE APP_Application SET dataArchGrpID = 1 WHERE id = ?1", {static_cast<long long>(firstPolicyParent)});
    // Makes the subclient that the case "the same volumes again" runs into. The other cases with
    // good options use "/opt", a name not taken, so that they cannot be refused for this reason
    // instead of their own.
    ASSERT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(1))).first, 0);
    const struct {
        const char* what;
        Request request;
        uint32_t user;
        std::string text;
    } cases[] = {
        {"no recovery options", request(0, 0, dataAndLogs, ""), kAdmin,
         "Subclient Block level replication XML is not set"},
        {"the same volumes again", request(0, 0, dataAndLogs, recoveryOptions(1)), kAdmin,
         "Subclient [BLRSC_alpha_beta_/data/logs] already exists on client [alpha]. Please check if pair already "
         "exists."},
        {"a recovery type that builds no pair", request(0, 0, {{"/opt", "/r"}}, recoveryOptions(2)), kAdmin,
         "Couldn't create pairs due to invalid xml"},
        {"a caller without rights", request(0, 0, {{"/opt", "/r"}}, recoveryOptions(1)), kAlice, ""},
        {"a caller who may not manage the destination", request(0, 0, {{"/opt", "/r"}}, recoveryOptions(1)), kAlphaOnly,
         ""},
        {"a parent without a storage policy", request(0, noPolicyParent, {{"/opt", "/r"}}, recoveryOptions(1)), kAdmin,
         "The subclient [fs-data] has no data storage policy."},
        {"a parent of storage policy 1", request(0, firstPolicyParent, {{"/opt", "/r"}}, recoveryOptions(1)), kAdmin,
         "The subclient [fs-first] has no data storage policy."},
    };
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        const auto [code, text] = ask(c.request, c.user);
        EXPECT_EQ(code, 1) << c.what;
        // An empty expected text stands for a refusal whose wording is not compared here; that
        // there is some text is checked for all cases below.
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text) << c.what;
        }
        EXPECT_FALSE(text.empty()) << c.what;
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        // Added and removed rows of four tables are looked at, not the whole change, so a row left
        // in another table would not fail this test. The whole text of a refusal is compared in
        // the next test.
        for (const char* table : {"APP_Application", "APP_BackupSetName", "APP_SubClientProp", "BlrPair"})
            EXPECT_TRUE(changes.addedTo(table).empty() && changes.removedFrom(table).empty()) << c.what << "\n"
                                                                                              << changes.describe();
    }
}

// The refusals compared whole: a set-up's refusal names the source client,
// the file-system agent and the default instance; the flag's refusal on an
// existing subclient names its whole identity; a subclient that does not
// exist is refused before any check.
TEST_F(FsBlrReplicationTest, RefusalsAnswerWholeWithTheirAlerts) {
    // A refusal is told by errorCode in the XML; the result of the call itself is 0 in all three.
    // The ids in the texts follow from the seeding: "fs-data" is subclient 3 in backup set 42.
    const struct {
        const char* what;
        Request request;
        uint32_t user;
        const char* expected;
    } cases[] = {
        {"a set-up by a caller without rights", request(0, 0, {{"/opt", "/r"}}, recoveryOptions(1)), kAlice,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1]]" />
rows: none
records: none
log:
error setBlockLevelReplicationReq: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1]]
)"},
        {"the flag by a caller without rights", request(2, dataParent, {}, ""), kAlice, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [42] Subclient [3]]" />
rows: none
records: none
log:
error setBlockLevelReplicationReq: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [42] Subclient [3]]
)"},
        {"the flag of no subclient", request(1, 999, {}, ""), kAdmin, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="The subclient [999] could not be found." />
rows: none
records: none
log:
error setBlockLevelReplicationReq: The subclient [999] could not be found.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope env;
        caller(env, c.user);
        const RowSnapshot before = RowSnapshot::take();
        EvLogCapture log;
        const XmlAnswer answer = callXml("onMsgVirtualServer", c.request, env, {kSetBlockLevelReplication});
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
        // A refusal's answer is logged as a success's is.
        EXPECT_EQ(loggedAnswers(log), std::vector<std::string>{"serialized xml [" + answer.xml + "]"});
    }
}

// A parent with a storage policy lends its identity record, which the new
// subclient takes with the replication's storage policy; a parent that
// cannot be loaded creates nothing and leaves no text.
TEST_F(FsBlrReplicationTest, AParentLendsItsRecordAndOneNotLoadedCreatesNothing) {
    // Any number but 0 and 1 lets the parent pass the policy check; 7 is also not the policy
    // expected on the new subclient, so a copied policy would show.
    sql("UPDATE APP_Application SET dataArchGrpID = 7, logArchGrpID = 7 WHERE id = ?1",
        {static_cast<long long>(dataParent)});
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(ask(request(0, dataParent, {{"/data/", "/replica/data"}}, recoveryOptions(1))),
              std::make_pair(int64_t{0}, std::string()));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(changes.tables(), setUpTables()) << changes.describe();
    const long long subclient = subclientNamed("BLRSC_alpha_beta_/data");
    // Client 5, agent 33 and instance 1 are the parent's, while both policies are 1 and not its 7:
    // the record is taken over first and the replication's own policy set on it.
    EXPECT_EQ(column("SELECT clientId || ' ' || appTypeId || ' ' || instance || ' ' || dataArchGrpID || ' ' || "
                     "logArchGrpID FROM APP_Application WHERE id = ?1",
                     {subclient}),
              std::vector<std::string>{"5 33 1 1 1"});
    // The same settings as for a set-up that names no parent, since the volume "/data/" leads to
    // the same subclient 3 in the parent map.
    EXPECT_EQ(settingsOf(subclient), setUpSettings(true));
    EXPECT_EQ(content(subclient), std::vector<std::string>{"/data"});

    Request unknown = request(0, 9999, {{"/srv", "/replica/srv"}}, recoveryOptions(1));
    App::SubClientInfo created;
    std::string error;
    WholeApp whole;
    DBtran tran;
    const RowSnapshot unchanged = RowSnapshot::take();
    // Called directly, as the point is the empty `error`: the message's answer would put a general
    // text in its place. The second argument is the request itself, with a parent id that no
    // subclient has.
    EXPECT_FALSE(
        VirtualizationHandlers::of(whole.app()).CreateFSBLRSubclients(2, &unknown, kAdmin, created, error, tran));
    EXPECT_EQ(error, "");
    // `tran` is still alive here, so an undo at its end cannot be what makes the rows look
    // untouched.
    EXPECT_TRUE(unchanged.changesTo(RowSnapshot::take()).empty());
}

// A deleted subclient of the name does not stand in the way: the set-up
// creates the subclient again, in the backup set of the name.
TEST_F(FsBlrReplicationTest, ADeletedSubclientOfTheNameIsCreatedAgain) {
    ASSERT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(1))).first, 0);
    const long long first = subclientNamed("BLRSC_alpha_beta_/data/logs");
    // Sets the bit that marks a subclient as deleted and leaves the row and its name in place,
    // which is the state the set-up has to look past.
    sql("UPDATE APP_Application SET subclientStatus = subclientStatus | 4 WHERE id = ?1", {first});
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(1))), std::make_pair(int64_t{0}, std::string()));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    // The tables of a first set-up without the two of the backup set: the set of that name exists
    // already and is used again, with its flag as it was.
    EXPECT_EQ(changes.tables(), (std::vector<std::string>{"APP_Application", "APP_EntityContent", "APP_SubClientProp",
                                                          "BlrPair", "BlrPairDisk", "BlrPairProp"}))
        << changes.describe();
    // One text for each of the two rows, old before new: "4 1" is the deleted one, still marked,
    // and "0 1" the new one, not marked; the second number says that both are in the same backup
    // set.
    EXPECT_EQ(column("SELECT (subclientStatus & 4) || ' ' || (backupSet = (SELECT backupSet FROM APP_Application "
                     "WHERE id = ?1)) FROM APP_Application WHERE subclientName = 'BLRSC_alpha_beta_/data/logs' "
                     "ORDER BY id",
                     {first}),
              (std::vector<std::string>{"4 1", "0 1"}));
}

// A set-up's pair takes its destination client's GUID while no pair holds
// it (a pair of another destination GUID does not count); once one holds
// it, the next set-up's pair takes a new GUID, after its line.
TEST_F(FsBlrReplicationTest, ASetUpTakesTheDestinationsGuidUnlessAPairHoldsIt) {
    // A pair that has a destination GUID, but not beta's, stands in the table from the start. A
    // check that asked only whether some pair exists would already fail the first case.
    const int32_t other = storedPair(9);
    sql("UPDATE BlrPair SET dstGuid = '99999999-9999-9999-9999-999999999999' WHERE id = ?1", {other});
    struct Case {
        const char* name;
        Volumes volumes;
        bool destinationsGuid;
        const char* line;
    };
    // The order matters: the second case finds beta's GUID taken only because the first one's pair
    // got it, and nothing is reset between them. The volumes differ so that the second is not
    // refused for its name.
    const Case cases[] = {
        {"no pair holds it", {{"/data/", "/replica/data"}}, true, nullptr},
        {"the first set-up's pair holds it", dataAndLogs, false,
         "Dst guid=aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee is already in use with pair id ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pair ids grow, so what is stored above this mark belongs to the set-up of this round;
        // the pair stored at the start and that of the round before are left out.
        const long long before = number("SELECT max(id) FROM BlrPair");
        EvLogCapture log;
        ASSERT_EQ(ask(request(0, 0, c.volumes, recoveryOptions(1))).first, 0);
        const std::vector<std::string> guids = column("SELECT dstGuid FROM BlrPair WHERE id > ?1", {before});
        ASSERT_EQ(guids.size(), 1u);
        EXPECT_EQ(guids[0] == kBetaGuid, c.destinationsGuid) << guids[0];
        // A new GUID is not known in advance, so its length is checked: it has to be a whole GUID
        // text, which also rules out an empty one.
        EXPECT_EQ(guids[0].size(), std::string(kBetaGuid).size()) << guids[0];
        // A null line means that nothing is looked for, not that the log must be without the
        // message.
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
    }
}

// The pair of a subclient that cannot be read, or of a request without its
// source client (the head), is handed back failed with its text: -1.
TEST_F(FsBlrReplicationTest, APairWithoutItsSubclientOrItsHeadIsHandedBackFailed) {
    // Built as a good request first and then given source 0, so the missing head client is the
    // only thing wrong with it.
    Request noSource = request(0, 0, dataAndLogs, recoveryOptions(1));
    client(noSource, Fields::source, 0);
    struct Case {
        const char* name;
        Request request;
        int64_t subclient;
        const char* outcome;
    };
    // In both cases the list still holds one pair, and its status carries the reason for the
    // caller to answer with; the log line holds the id as well. The apostrophe reads &apos; in the
    // pair's XML and stays plain in the log.
    const Case cases[] = {
        {"a subclient that does not exist", request(0, 0, dataAndLogs, recoveryOptions(1)), 999, R"o(result -1
pair of 999: <EVGui_BlockReplConfigStatus status="2" errorText="Failed to fetch client details" />
rows: none
records: none
log:
error EvAppMgr::GetFSBlrPairsInfo: Couldn't get client object with appId:[999]
)o"},
        {"no source client", noSource, static_cast<int64_t>(dataParent), R"o(result -1
pair of 3: <EVGui_BlockReplConfigStatus status="2" errorText="Didn&apos;t find the head client id" />
rows: none
records: none
log:
error EvAppMgr::GetFSBlrPairsInfo: Didn't find the head client id in the request for subclient id:[3]
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request r = c.request;
        // The method is given only the subclient's id, as the id is all that these two failures
        // depend on; 999 has no row, while the other case uses the seeded parent, so that it gets
        // past that check and reaches the one for the head.
        App::SubClientInfo subclient;
        subclient.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
            ->setint64(KzEntities::SubClientEntityFields::subclientId, c.subclient);
        Envelope env;
        caller(env, kAdmin);
        BlrPairList pairs;
        const RowSnapshot before = RowSnapshot::take();
        // The temporary WholeApp lives to the end of this full expression, so the handler taken
        // from it is valid for the call. A reference to the handler kept for a later statement
        // would be left without its application.
        const int result =
            VirtualizationHandlers::of(WholeApp().app()).GetFSBlrPairsInfo(&env.info(), r, subclient, pairs);
        std::string found = "result " + std::to_string(result) + "\n";
        for (const auto& pair : pairs)
            found += "pair of " + std::to_string(pair->m_pair.subclientId) + ": " + xmlLines(wire(pair->m_blockStatus));
        EXPECT_EQ(outcomeText(found, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// The set-up uses recovery type 4 with granular options, none of which are defaults, and the
// modification sends no options. What is read from the pair afterwards can therefore come only
// from what was stored.
TEST_F(FsBlrReplicationTest, ModifyKeepsThePairAndItsStoredRecoverySettings) {
    ASSERT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(4, 30))).first, 0);
    const long long subclient = subclientNamed("BLRSC_alpha_beta_/data/logs");
    std::list<BlrDB::Pair> pairs;
    BlrDB::Pair filter;
    filter.subclientId = static_cast<int32_t>(subclient);
    ASSERT_FALSE(BlrDB().getPairs(filter, pairs).IsError());
    ASSERT_EQ(pairs.size(), 1u);
    const BlrDB::Pair stored = pairs.front();
    // Gives the pair a GUID that is not beta's. A modification that took the destination client's
    // GUID again would put the old one back, and the check below would see it.
    sql("UPDATE BlrPair SET dstGuid = '99999999-9999-9999-9999-999999999999' WHERE id = ?1", {stored.pairId});

    const Volumes more{{"/data/", "/replica/data"}, {"/logs/", "/replica/logs"}, {"/srv", "/replica/srv"}};
    EXPECT_EQ(ask(request(3, static_cast<unsigned long>(subclient), more, "")),
              std::make_pair(int64_t{0}, std::string()));
    const BlrDB::Pair modified = readPair(stored.pairId);
    EXPECT_EQ(modified.destinationGuid.toString(), "99999999-9999-9999-9999-999999999999");
    EXPECT_EQ(modified.disks.size(), 3u);
    // The pair was changed in place: a second row, or a new one instead of the first, would not
    // agree with this count and with the read by its old id.
    EXPECT_EQ(number("SELECT COUNT(*) FROM BlrPair"), 1);
    BlrDB::PairProps props;
    ASSERT_FALSE(BlrDB().getPairProps(stored.pairId, props).IsError());
    // The set-up's values: type 4, crash frequency 30, offPeakPruneAndMerge sent as 0 and store 7.
    // With the defaults this would read 15, true and -1.
    EXPECT_EQ(std::make_tuple(props.recoveryType, props.crashConsistentRpFrequency, props.offPeakPruneAndMerge,
                              modified.recoveryPointStoreId),
              std::make_tuple(4, 30, false, 7));
    EXPECT_EQ(content(subclient), (std::vector<std::string>{"/data", "/logs", "/srv"}));
    const auto id = static_cast<uint32_t>(stored.pairId);
    EXPECT_EQ(proxies->pairOps("alpha.lan"),
              (std::vector<std::pair<uint32_t, uint32_t>>{{id, 6}, {id, 5}, {id, 6}}));  // start, stop, start

    // A subclient without a pair: nothing is changed.
    const RowSnapshot before = RowSnapshot::take();
    // The options sent here are good ones, so the refusal comes from the missing pair of this
    // subclient although its text speaks of invalid options.
    EXPECT_EQ(ask(request(3, dataParent, more, recoveryOptions(1))),
              std::make_pair(int64_t{1}, std::string("Couldn't modify replication pair due to invalid options")));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

// A modification whose recovery options or volume pairs cannot be stored
// fails with its reason; nothing of it stays and the pair is not restarted.
TEST_F(FsBlrReplicationTest, AModificationWhoseSettingIsRefusedKeepsNothing) {
    ASSERT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(4, 30))).first, 0);
    const auto subclient = static_cast<unsigned long>(subclientNamed("BLRSC_alpha_beta_/data/logs"));
    const Volumes more{{"/data/", "/replica/data"}, {"/logs/", "/replica/logs"}, {"/srv", "/replica/srv"}};
    // The whole list is compared after each case, so a stop sent before the failure would be seen
    // as well as a start after it.
    const auto ops = proxies->pairOps("alpha.lan");
    // The two answers differ in kind: the recovery options fail with a fixed text, the volume
    // pairs with the database's own "write refused" in it.
    const struct {
        const char* refused;
        const char* outcome;
    } cases[] = {
        {"Block Level Replication Recovery Options XML", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="The replication subclient was not updated: its recovery options could not be stored." />
rows: none
records: none
)"},
        {"BLR Volume Pairs", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="Failed to set the source to destination volume pair mapping. Error [write refused]" />
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            const RefusedProperty refused(c.refused);
            Envelope env;
            caller(env, kAdmin);
            // Recovery options are sent here, unlike in a modification that keeps the stored ones:
            // with an empty text that property is not written, and its refusal would never be met.
            answer = callXml("onMsgVirtualServer", request(3, subclient, more, recoveryOptions(1)), env,
                             {kSetBlockLevelReplication});
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(proxies->pairOps("alpha.lan"), ops);
    }
}

// A set-up whose pair row is refused answers the pair's failed status and
// takes its new subclient back; a refused commit of a set-up or of a
// modification fails with the transaction's text and keeps nothing.
TEST_F(FsBlrReplicationTest, APairOrACommitThatFailsIsAnswered) {
    using Fault = std::function<std::shared_ptr<void>()>;
    // In the first case the subclient was stored before its pair failed, so it is taken back by a
    // deletion and not by an undo: its row stays with status 4, without content, along with the
    // property Deleted Time, an audit and an event. The answer's errorCode is 0 and the failure
    // stands in the pair's status 2. In the two commit cases the transaction takes everything
    // back.
    const struct {
        const char* name;
        bool modify;
        Fault fault;
        const char* outcome;
    } cases[] = {
        {"the pair's row refused", false, [] { return std::make_shared<FailingWrite>("BlrPair", 1); },
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="0">
  <statuses status="2" errorText="Failed to populate BlrPair table" />
</EVGui_SetBlockLevelReplicationResp>
rows:
+ APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=43 name=BLRBS_alpha_beta_/data/logs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=43 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=4 attrName=FSBLR Destination Endpoint Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=EnableMetadataBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=TrueUpOptionEnabledForFS attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=MaxNumberOfStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=4 attrName=BlockLevelReplicationSC attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=4 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<BlockReplication_BLRRecoveryOptions recoveryType="1" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=4 attrName=BLR Parent Volume Subclient Map attrType=1 attrVal=6:/data/1:3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=4 attrName=BLR Volume Pairs attrType=1 attrVal=<Common_BLRFSVolumePair sourcePath="/data/" destinationPath="/replica/data" sourceGuid="<guid#1>" />\n<Common_BLRFSVolumePair sourcePath="/logs/" destinationPath="/replica/logs" sourceGuid="<guid#2>" />\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=4 attrName=FSBLR Source Endpoint Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=4 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (BLRSC_alpha_beta_/data/logs)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [BLRSC_alpha_beta_/data/logs] was deleted.
log:
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Couldn't create pair for VM Guid:[<guid#1>] Name:[alpha] Err:[0x80000002 the pair cannot be written: write refused [createOrUpdatePair at <src>/platform/services/BlrDB.cpp]]
error setBlockLevelReplicationReq: Failed to populate BLR pairs. Cleaning up the BLR subclient [4]
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)o"},
        {"the set-up's commit refused", false, [] { return std::make_shared<FailingCommit>(); },
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="Tessomir I/O pair cannot be created. constraint failed" />
rows: none
records: none
log:
error setBlockLevelReplicationReq: The transaction could not be committed: constraint failed
)o"},
        {"the modification's commit refused", true, [] { return std::make_shared<FailingCommit>(); },
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="1" errorText="Tessomir I/O pair cannot be modified. constraint failed" />
rows: none
records: none
log:
error setBlockLevelReplicationReq: The transaction could not be committed: constraint failed
)o"},
    };
    // The cases share one database. The second sets up the same name as the first, which works
    // because the first one's subclient is deleted by then; the third uses "/srv", so that it
    // needs nothing from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(0, 0, dataAndLogs, recoveryOptions(1));
        // A modification needs a stored pair, which is made here without a fault. The operations
        // and rows are noted only after this, so the set-up's own start and rows are not counted
        // to the case.
        if (c.modify) {
            const Volumes srv{{"/srv", "/replica/srv"}};
            ASSERT_EQ(ask(request(0, 0, srv, recoveryOptions(1))).first, 0);
            r = request(3, static_cast<unsigned long>(subclientNamed("BLRSC_alpha_beta_/srv")),
                        {{"/srv", "/replica/srv"}, {"/opt", "/replica/opt"}}, recoveryOptions(1));
        }
        const auto ops = proxies->pairOps("alpha.lan");
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The cases return different fault types behind one pointer to void. A shared_ptr made
            // by make_shared keeps the deleter of the real type, so the fault's own destructor
            // runs at the closing brace and the fault ends before the rows are read.
            const std::shared_ptr<void> fault = c.fault();
            Envelope env;
            caller(env, kAdmin);
            answer = callXml("onMsgVirtualServer", r, env, {kSetBlockLevelReplication});
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // None of the three sends an operation: a pair that was not stored is not started, and the
        // modification fails before the running pair is stopped.
        EXPECT_EQ(proxies->pairOps("alpha.lan"), ops);
    }
}

// The flag is set on "fs-data", which has no storage policy: what a set-up demands of its parent
// is not asked for here. The third round turns the flag on again, so that the refused request to
// turn it off has a "1" that it must leave alone.
TEST_F(FsBlrReplicationTest, TheFlagPathTurnsTheReplicationFlagOnAndOff) {
    const struct {
        int64_t operation;
        const char* stored;
    } cases[] = {{1, "1"}, {2, "0"}, {1, "1"}};
    for (const auto& c : cases) {
        Request flag = request(c.operation, dataParent, {}, "");
        EXPECT_EQ(ask(flag), std::make_pair(int64_t{0}, std::string())) << c.operation;
        EXPECT_EQ(property(static_cast<long long>(dataParent), "BlockLevelReplicationSC"), c.stored) << c.operation;
    }
    EXPECT_EQ(ask(request(2, dataParent, {}, ""), kAlice).first, 1);
    // The refused request was to store "0"; the "1" of the last round shows that the rights are
    // checked before the write.
    EXPECT_EQ(property(static_cast<long long>(dataParent), "BlockLevelReplicationSC"), "1");
}

// An answer that cannot be encoded leaves the text empty, neither an answer
// nor the request's text, after the encoder's line; the flag, written
// without a transaction, stays.
TEST_F(FsBlrReplicationTest, AnAnswerThatCannotBeEncodedLeavesNoText) {
    // The request is encoded before the hook is set, since the hook would fail this encoding too;
    // the text is then sent with callXmlText, which takes it as it is.
    std::string text;
    ASSERT_EQ(request(1, dataParent, {}, "").serialize(text, false), 0);
    Envelope env;
    caller(env);
    XmlAnswer answer;
    EvLogCapture log;
    // The hook stays on until it is turned off, for the tests after this one as well. Nothing
    // between the two calls may leave the test early, which is why the checks, and the ASSERT
    // above, stand outside.
    FkMessageTestHooks::failSerialize(true);
    const RowChanges changes =
        changesBy([&] { answer = callXmlText("onMsgVirtualServer", text, env, {kSetBlockLevelReplication}); });
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(answer.xml, "");
    EXPECT_TRUE(log.contains("Error [32517] returned from respErr::serialize."));
    // The answer is logged even so, with nothing between the brackets: one line, as for any other
    // answer.
    EXPECT_EQ(loggedAnswers(log), std::vector<std::string>{"serialized xml []"});
    // The flag's row is the only change, so the failed encoding neither took it back nor left
    // anything else behind.
    EXPECT_EQ(changes.tables(), std::vector<std::string>{"APP_SubClientProp"}) << changes.describe();
    EXPECT_EQ(property(static_cast<long long>(dataParent), "BlockLevelReplicationSC"), "1");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// The parent of a volume is the first listed block-level subclient holding
// it; a replication subclient or one without block-level backup never is.
// The map is cleared first: what it held before is gone.
TEST_F(FsBlrReplicationTest, ParentsAreTheFirstBlockLevelSubclientsOfTheirVolumes) {
    // "/data/" is held by this subclient and by "fs-data", which was created earlier and comes
    // first in the list; "/logs" is held by this one alone. So one volume shows the order and the
    // other that the search goes on past the first subclient.
    const unsigned long dataToo = fileSystemSubclient("fs-data-too", {"/data/", "/logs"});
    fileSystemSubclient("replica", {"/srv"}, true);
    const unsigned long plain = fileSystemSubclient("plain", {"/opt"});
    // Takes effect without a call of update(), as the flag is stored by its own setter.
    SubclientConf(plain).setUseBlockLevelBackup(0);
    // A block-level flag not stored, or not a number, passes the subclient over as well.
    const auto unset = static_cast<long long>(fileSystemSubclient("unset", {"/var"}));
    // The row is removed by hand because fileSystemSubclient always stores a flag; a stored 0, as
    // for "plain", is a different case from no row.
    sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = 'UseBlockLevelBackup'", {unset});
    const auto garbled = static_cast<long long>(fileSystemSubclient("garbled", {"/home"}));
    sql("UPDATE APP_SubClientProp SET attrVal = 'yes' WHERE componentNameId = ?1 AND attrName = "
        "'UseBlockLevelBackup'",
        {garbled});
    Request r =
        request(0, 0, {{"/data/", "a"}, {"/logs", "b"}, {"/srv", "c"}, {"/opt", "d"}, {"/var", "e"}, {"/home", "f"}},
                recoveryOptions(1));
    // An entry that no volume of the request could produce, so that it can only vanish if the map
    // is emptied.
    std::map<std::string, int> parents{{"/stale", 99}};
    std::string error;
    DBtran tran;
    // Has to outlive `manager`, a reference to the handler that belongs to this application.
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    // Volumes without a parent are no failure: the result is true although four of the six have
    // none, and those four are simply not in the map.
    ASSERT_TRUE(manager.FindFSBLRSourceSubclients(&r, parents, tran, error));
    // The keys are the volumes as the request spelled them, "/data/" with its slash, although the
    // subclient's content has it without.
    EXPECT_EQ(parents, (std::map<std::string, int>{{"/data/", static_cast<int>(dataParent)},
                                                   {"/logs", static_cast<int>(dataToo)}}));
}

// What a denied run that answers `text` and keeps nothing changes of the
// whole one (`more` lines of it after the answer's line gone).
std::string keptNothing(const std::string& text, int more = 34) {
    // The form linesChanged gives a run of replaced lines: the first one removed, the number of
    // the others, then the new ones. For a set-up 34 lines go: the line of pair operations,
    // "rows:" and 32 rows. For the modification it is 11: the same two and 9 rows. "records: none"
    // is in both texts and does not show. The text is compared as XML, so an apostrophe has to be
    // given as &apos;.
    return "- <EVGui_SetBlockLevelReplicationResp errorCode=\"0\" />\n- (" + std::to_string(more) +
           " more)\n+ <EVGui_SetBlockLevelReplicationResp errorCode=\"1\" errorText=\"" + text +
           "\" />\n+ pair operations:\n+ rows: none\n";
}

// The set-up with each of its reads denied in turn, each run from the same
// rows, whole with the pairs it started. A name, a GUID or a parent that
// cannot be read fails it with nothing stored; the number of streams, the
// closing updates, the backup set's flag and the start are extras that the
// set-up goes on without; a pair the store cannot read is answered with its
// status and takes its subclient back.
TEST_F(FsBlrReplicationTest, EachDeniedReadOfASetUpAnswersItsOutcomeWhole) {
    // Taken after SetUp and before any run, so it holds the rows without a replication. Each run
    // starts from there; otherwise the second would be refused because its subclient exists, and
    // the row ids would grow from run to run.
    const SavedRows saved;
    const auto run = [&] { return answerAndPairOps(request(0, 0, dataAndLogs, recoveryOptions(1))); };
    saved.restore();
    // Read 0 denies none, so this is the run that goes through. It is compared in full once, and
    // the denied runs are then written only as what they change of it.
    const std::string whole = runWithReadDenied(0, run).outcome;
    // Times and GUIDs are replaced in the text, as they differ from run to run. A GUID gets its
    // number where it first appears, so <guid#1> in the volume pairs and in the first disk says
    // that both hold the same one. The rows are sorted as text, which puts id=10 before id=4.
    EXPECT_EQ(whole, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="0" />
pair operations: 1/6
rows:
+ APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=43 name=BLRBS_alpha_beta_/data/logs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=43 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/logs modified=<time>
+ APP_SubClientProp id=10 componentNameId=4 attrName=FSBLR Destination Endpoint Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=EnableMetadataBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=TrueUpOptionEnabledForFS attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=MaxNumberOfStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=4 attrName=BlockLevelReplicationSC attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=4 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<BlockReplication_BLRRecoveryOptions recoveryType="1" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=4 attrName=BLR Parent Volume Subclient Map attrType=1 attrVal=6:/data/1:3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=4 attrName=BLR Volume Pairs attrType=1 attrVal=<Common_BLRFSVolumePair sourcePath="/data/" destinationPath="/replica/data" sourceGuid="<guid#1>" />\n<Common_BLRFSVolumePair sourcePath="/logs/" destinationPath="/replica/logs" sourceGuid="<guid#2>" />\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=4 attrName=FSBLR Source Endpoint Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ BlrPair id=1 subClientId=4 dstClientId=6 headClientId=5 tailClientId=6 srcGuid=<guid#3> dstGuid=<guid#4> srcName=alpha dstName=beta created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=1 pendingStatusCode=0 srcType=2 dstType=3
+ BlrPairDisk pairId=1 diskNumber=-1 srcName=/data/ dstName=/replica/data srcGuid=<guid#1> dstGuid= diskFlags=0 kind=File System position=0
+ BlrPairDisk pairId=1 diskNumber=-1 srcName=/logs/ dstName=/replica/logs srcGuid=<guid#2> dstGuid= diskFlags=0 kind=File System position=1
+ BlrPairProp pairId=1 name=AppConsistentRpFrequency value=3600
+ BlrPairProp pairId=1 name=ChangeJournalRetention value=604800
+ BlrPairProp pairId=1 name=CrashConsistentRpFrequency value=15
+ BlrPairProp pairId=1 name=FirstWord value=0
+ BlrPairProp pairId=1 name=MergeRpsOlderThan value=43200
+ BlrPairProp pairId=1 name=OffPeakPruneAndMerge value=1
+ BlrPairProp pairId=1 name=PairDescription value=
+ BlrPairProp pairId=1 name=PropertiesTime value=<time>
+ BlrPairProp pairId=1 name=RecoveryType value=1
+ BlrPairProp pairId=1 name=RpIntervalAtRetentionEnd value=21600
+ BlrPairProp pairId=1 name=SwitchToLiveAfterRpStoreOffline value=900
records: none
)o");
    // One outcome for each read of a run that denies none, in the order of the reads, with the
    // rows put back before each; read 1 is at index 0.
    std::vector<std::string> found = each_read_denied::eachReadDenied(run, [&] { saved.restore(); });
    // After this an outcome equal to the whole run is the empty text, which is how the reads that
    // change nothing are listed below.
    for (std::string& outcome : found) outcome = linesChanged(whole, outcome);
    // What each denied run changes of the whole one.
    const std::vector<std::string> outcomes = {
        // rights not checked (1)
        keptNothing("The rights of user [1] could not be checked: access to UMUsers.login is prohibited"),
        // a client's name (2, 3), a listed subclient's flags or content (5-7), the new subclient
        // (16-19)
        keptNothing("Tessomir I/O backup subclient(s) could not be created. Check VoVizu.log for more information"),
        // the source client's subclients not listed (4)
        keptNothing("Unable to get subclient list for client [5] and appType [33]"),
        // as the whole run: the existence check, as the creation refuses a subclient of the name
        // itself (8); the lookup of the pair's subclient, made again (40, 41)
        "",
        // the data set not created (9-15)
        keptNothing("Failed to create BLR subclient [BLRSC_alpha_beta_/data/logs]. Error "
                    "[ApplicationId::createApplicationId() has failed, Error string: reading the client failed]"),
        keptNothing(
            "Failed to create BLR subclient [BLRSC_alpha_beta_/data/logs]. Error [ApplicationId::createApplicationId() "
            "has failed, Error string: access to APP_JOVName.id is prohibited]"),
        keptNothing(
            "Failed to create BLR subclient [BLRSC_alpha_beta_/data/logs]. Error [ApplicationId::createApplicationId() "
            "has failed, Error string: access to APP_Application.id is prohibited]"),
        keptNothing(
            "Failed to create BLR subclient [BLRSC_alpha_beta_/data/logs]. Error [ApplicationId::createApplicationId() "
            "has failed, Error string: reading the maximum number of subclients failed]"),
        keptNothing(
            "Failed to create BLR subclient [BLRSC_alpha_beta_/data/logs]. Error [ApplicationId::createApplicationId() "
            "has failed, Error string: access to APP_InstanceName.name is prohibited]"),
        // the parent list (20)
        keptNothing(
            "Failed to set the parent subclient list. Error [access to APP_SubClientProp.attrType is prohibited]"),
        // the streams of the first parent, or the update that writes them (21, 22, 31)
        R"o(- + APP_SubClientProp id=16 componentNameId=4 attrName=MaxNumberOfStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
)o",
        // the settings that stop the sequence (23-29)
        keptNothing("Failed to set the source to destination volume pair mapping. Error [access to "
                    "APP_SubClientProp.attrType is prohibited]"),
        keptNothing(
            "Failed to set the Source endpoint type. Error [access to APP_SubClientProp.attrType is prohibited]"),
        keptNothing(
            "Failed to set the destination endpoint type. Error [access to APP_SubClientProp.attrType is prohibited]"),
        keptNothing("Failed to enable snap backup. Error [access to APP_SubClientProp.attrType is prohibited]"),
        keptNothing("Failed to set snap engine to Native. Error [access to APP_SubClientProp.attrType is prohibited]"),
        keptNothing(
            "Failed to disable metadata collection. Error [access to APP_SubClientProp.attrType is prohibited]"),
        keptNothing("Failed to enable TrueUp. Error [access to APP_SubClientProp.attrType is prohibited]"),
        // the closing update of the subclient (30)
        R"o(- + APP_SubClientProp id=15 componentNameId=4 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- (1 more)
)o",
        // the new backup set's flag (32-36)
        R"o(- + APP_BackupSetProp id=1 componentNameId=43 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
)o",
        // a client's name or GUID, the stored pairs, the pair's subclient (37-39, 42, 43)
        keptNothing("Couldn&apos;t create pairs due to invalid xml"),
        // the pair not stored, or its properties: its status, its subclient deleted (44, 45)
        R"o(- <EVGui_SetBlockLevelReplicationResp errorCode="0" />
- (1 more)
+ <EVGui_SetBlockLevelReplicationResp errorCode="0">
+   <statuses status="2" errorText="Failed to populate BlrPair table" />
+ </EVGui_SetBlockLevelReplicationResp>
+ pair operations:
- + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=<time>
- (1 more)
+ + APP_SubClientProp id=17 componentNameId=4 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
- + BlrPair id=1 subClientId=4 dstClientId=6 headClientId=5 tailClientId=6 srcGuid=<guid#3> dstGuid=<guid#4> srcName=alpha dstName=beta created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=1 pendingStatusCode=0 srcType=2 dstType=3
- (14 more)
+ + APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
+ records:
+ audit operation=0x54000044 userId=1 entityType=7 entityId=4 text=0x54000044
+   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CE text=0x550000CE ()
+   messageId=0x550000D3 text=0x550000D3 (BLRSC_alpha_beta_/data/logs)
+ event severity=1 messageId=0x23000022 detail2=256 text=The subclient [BLRSC_alpha_beta_/data/logs] was deleted.
)o",
        R"o(- <EVGui_SetBlockLevelReplicationResp errorCode="0" />
- (1 more)
+ <EVGui_SetBlockLevelReplicationResp errorCode="0">
+   <statuses status="2" errorText="Failed to populate BlrPairProperties table" />
+ </EVGui_SetBlockLevelReplicationResp>
+ pair operations:
- + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=<time>
- (1 more)
+ + APP_SubClientProp id=17 componentNameId=4 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ + APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- + BlrPairProp pairId=1 name=AppConsistentRpFrequency value=3600
- (5 more)
- + BlrPairProp pairId=1 name=PropertiesTime value=<time>
- (4 more)
+ + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
+ records:
+ audit operation=0x54000044 userId=1 entityType=7 entityId=4 text=0x54000044
+   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CE text=0x550000CE ()
+   messageId=0x550000D3 text=0x550000D3 (BLRSC_alpha_beta_/data/logs)
+ event severity=1 messageId=0x23000022 detail2=256 text=The subclient [BLRSC_alpha_beta_/data/logs] was deleted.
)o",
        // the head's client: the pair stays, not started (46)
        R"o(- pair operations: 1/6
+ pair operations:
)o",
    };
    // expectOutcomes takes plain pointers. They point into the strings of `outcomes`, which must
    // stay unchanged and alive until the call is done.
    std::vector<const char*> texts;
    for (const std::string& text : outcomes) texts.push_back(text.c_str());
    // The place in the list is the read and the number is its entry in `outcomes`, counted from 0:
    // the first 0 says that read 1 ends in the rights text, and the 3 in eighth place that denying
    // read 8 changes nothing. There are 46 numbers for 46 reads. A read added to the handler
    // shifts all numbers behind it, so the difference in count and the first read reported are the
    // places to begin with.
    each_read_denied::expectOutcomes(
        found, texts, {0,  1,  1,  2,  1,  1,  1,  3,  4,  5,  6,  6,  7,  6,  8,  1,  1, 1, 1,  9,  10, 10, 11,
                       12, 13, 14, 15, 16, 17, 18, 10, 19, 19, 19, 19, 19, 20, 20, 20, 3, 3, 20, 20, 21, 22, 23});
}

// A client or a listed subclient that cannot be read fails the set-up with
// its error line and nothing stored; a destination client that does not
// exist is read as before, without a name or a GUID. Each outcome, with its
// error lines, against the whole run with none denied.
TEST_F(FsBlrReplicationTest, AReadThatFailsIsLoggedAndAClientNotThereGoesOn) {
    const SavedRows saved;
    // Gives back a function to run and not an outcome, because each case first restores the rows
    // and then runs it under its own denied read.
    const auto setUpTo = [&](int64_t destination) {
        Request r = request(0, 0, dataAndLogs, recoveryOptions(1));
        client(r, Fields::destination, destination);
        // The request is captured by value: the local one is gone when the function runs.
        return [this, r] { return answerAndPairOps(r); };
    };
    saved.restore();
    // Passing outcomeText keeps the error lines in the outcome; the runs of the test before leave
    // them out. The whole run goes to client 6, and the case with another destination is held
    // against it too.
    const std::string whole = runWithReadDenied(0, setUpTo(6), outcomeText).outcome;
    // The answer and the error lines of a set-up that failed with `text`, nothing stored.
    const auto failed = [](const std::string& text, const std::string& lines) {
        // The same 34 lines go as in keptNothing. The line about populating the pair table goes as
        // well, since a set-up that fails in these ways never gets that far; `lines` are the error
        // lines in its place, each with its own "+ " in front.
        return "- <EVGui_SetBlockLevelReplicationResp errorCode=\"0\" />\n- (34 more)\n"
               "+ <EVGui_SetBlockLevelReplicationResp errorCode=\"1\" errorText=\"" +
               text +
               "\" />\n+ pair operations:\n+ rows: none\n"
               "- error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1\n" +
               lines;
    };
    const std::string notCreated =
        "Tessomir I/O backup subclient(s) could not be created. Check VoVizu.log for more information";
    // `denied` is a read number of the set-up, the same as in the test before: 3, 6 and 7 fall in
    // the creation, 37 and 38 in the building of the pair. Read 0 denies none, so in the last case
    // the missing client alone makes the difference; its name is empty, which leaves two
    // underscores in a row in "BLRSC_alpha__/data/logs".
    const struct {
        const char* what;
        int64_t destination;
        int denied;
        std::string changed;
    } cases[] = {
        {"the destination's name at the creation", 6, 3,
         failed(notCreated,
                "+ error CreateFSBLRSubclients: Unable to read the name of client [6]: access to APP_Client.id is "
                "prohibited\n"
                "+ error setBlockLevelReplicationReq: Error while creating Tessomir I/O backup subclients\n")},
        {"the listed subclient's flags", 6, 6,
         failed(notCreated,
                "+ error EvAppMgr::FindFSBLRSourceSubclients: Unable to read subclient [3]: access to "
                "APP_SubClientProp.id is prohibited\n"
                "+ error CreateFSBLRSubclients: Subclient volume pre-check failed. Error []\n"
                "+ error setBlockLevelReplicationReq: Error while creating Tessomir I/O backup subclients\n")},
        {"the listed subclient's content", 6, 7,
         failed(notCreated,
                "+ error EvAppMgr::FindFSBLRSourceSubclients: Unable to read subclient [3]: access to "
                "APP_EntityContent.id is prohibited\n"
                "+ error CreateFSBLRSubclients: Subclient volume pre-check failed. Error []\n"
                "+ error setBlockLevelReplicationReq: Error while creating Tessomir I/O backup subclients\n")},
        {"the source client at the pair", 6, 37,
         failed("Couldn&apos;t create pairs due to invalid xml",
                "+ error EvAppMgr::GetFSBlrPairsInfo: Unable to read client [5]: access to APP_Client.id is "
                "prohibited\n"
                "+ error setBlockLevelReplicationReq: Invalid Tessomir I/O recovery option xml\n")},
        {"the destination client at the pair", 6, 38,
         failed("Couldn&apos;t create pairs due to invalid xml",
                "+ error EvAppMgr::GetFSBlrPairsInfo: Unable to read client [6]: access to APP_Client.id is "
                "prohibited\n"
                "+ error setBlockLevelReplicationReq: Invalid Tessomir I/O recovery option xml\n")},
        // The names and the pair without the destination's name and GUID.
        {"a destination client that does not exist", 77, 0,
         R"o(- + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha_beta_/data/logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
+ + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=43 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=BLRSC_alpha__/data/logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_BackupSetName id=43 name=BLRBS_alpha__/data/logs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + BlrPair id=1 subClientId=4 dstClientId=6 headClientId=5 tailClientId=6 srcGuid=<guid#3> dstGuid=<guid#4> srcName=alpha dstName=beta created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=1 pendingStatusCode=0 srcType=2 dstType=3
+ + BlrPair id=1 subClientId=4 dstClientId=77 headClientId=5 tailClientId=77 srcGuid=<guid#3> dstGuid= srcName=alpha dstName= created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=1 pendingStatusCode=0 srcType=2 dstType=3
)o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before each run, as the last one of the loop stores a whole replication and the
        // order of the cases should not matter.
        saved.restore();
        EXPECT_EQ(linesChanged(whole, runWithReadDenied(c.denied, setUpTo(c.destination), outcomeText).outcome),
                  c.changed);
    }
}

// The modification of a set-up's replication (a volume added, its stored
// recovery settings kept) with each of its reads denied in turn, whole with
// the pair operations it sent.
TEST_F(FsBlrReplicationTest, EachDeniedReadOfAModificationAnswersItsOutcomeWhole) {
    // The replication is set up once and the rows are saved after it, so each run modifies the
    // same stored pair. Saved before it, the rows would come back without a pair to modify.
    ASSERT_EQ(ask(request(0, 0, dataAndLogs, recoveryOptions(1))).first, 0);
    const auto subclient = static_cast<unsigned long>(subclientNamed("BLRSC_alpha_beta_/data/logs"));
    const Volumes more{{"/data/", "/replica/data"}, {"/logs/", "/replica/logs"}, {"/srv", "/replica/srv"}};
    const SavedRows saved;
    // Empty recovery options, so the stored ones are read instead; those reads are among the
    // denied ones.
    const auto run = [&] { return answerAndPairOps(request(3, subclient, more, "")); };
    saved.restore();
    const std::string whole = runWithReadDenied(0, run).outcome;
    // The stop comes before the start. The content is written anew as a whole, rows 2 and 3 giving
    // way to 4, 5 and 6, and the old volume pairs stay as row 8 with the time of their replacement
    // beside the new row 17. Of the pair itself only the disk of "/srv" is added.
    EXPECT_EQ(whole, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SetBlockLevelReplicationResp errorCode="0" />
pair operations: 1/5 1/6
rows:
- APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=<time>
- APP_EntityContent id=3 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/logs modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/logs modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/srv modified=<time>
- APP_SubClientProp id=8 componentNameId=4 attrName=BLR Volume Pairs attrType=1 attrVal=<Common_BLRFSVolumePair sourcePath="/data/" destinationPath="/replica/data" sourceGuid="<guid#1>" />\n<Common_BLRFSVolumePair sourcePath="/logs/" destinationPath="/replica/logs" sourceGuid="<guid#2>" />\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=BLR Volume Pairs attrType=1 attrVal=<Common_BLRFSVolumePair sourcePath="/data/" destinationPath="/replica/data" sourceGuid="<guid#1>" />\n<Common_BLRFSVolumePair sourcePath="/logs/" destinationPath="/replica/logs" sourceGuid="<guid#2>" />\n<Common_BLRFSVolumePair sourcePath="/srv" destinationPath="/replica/srv" sourceGuid="<guid#3>" />\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=4 attrName=BLR Volume Pairs attrType=1 attrVal=<Common_BLRFSVolumePair sourcePath="/data/" destinationPath="/replica/data" sourceGuid="<guid#1>" />\n<Common_BLRFSVolumePair sourcePath="/logs/" destinationPath="/replica/logs" sourceGuid="<guid#2>" />\n created=<time> modified=<time> hjpId=0
+ BlrPairDisk pairId=1 diskNumber=-1 srcName=/srv dstName=/replica/srv srcGuid=<guid#3> dstGuid= diskFlags=0 kind=File System position=2
records: none
)o");
    // The operations are recorded outside the database and are not put back by restore();
    // answerAndPairOps counts from its own start, so each run shows only what it sent.
    std::vector<std::string> found = each_read_denied::eachReadDenied(run, [&] { saved.restore(); });
    // In this test the diffs show how far a run got. Up to the building of the pair a failure
    // takes back the whole modification and sends nothing; after the stop, the subclient's new
    // content and volume pairs stay, and what is missing is the disk row or the start.
    for (std::string& outcome : found) outcome = linesChanged(whole, outcome);
    const std::vector<std::string> outcomes = {
        // as the whole run: the lookup of the subclient, made again (1, 2, 21, 22)
        "",
        // the subclient of the request not read (3, 4)
        keptNothing("The subclient [4] could not be found.", 11),
        // rights not checked (5)
        keptNothing("The rights of user [1] could not be checked: access to UMUsers.login is prohibited", 11),
        // the content not read (6, 7)
        keptNothing("The replication subclient was not updated: its content could not be stored.", 11),
        // a client's name or GUID, the stored pair or its settings, the pair's subclient (8-20, 23, 24)
        keptNothing("Couldn&apos;t modify replication pair due to invalid options", 11),
        // the head's client not read at the stop: the pair is not stopped (25)
        R"o(- pair operations: 1/5 1/6
+ pair operations: 1/6
)o",
        // the pair not stored, or its properties: its status, stopped, not started again (26, 27)
        R"o(- <EVGui_SetBlockLevelReplicationResp errorCode="0" />
- (1 more)
+ <EVGui_SetBlockLevelReplicationResp errorCode="0">
+   <statuses status="2" errorText="Failed to populate BlrPair table" />
+ </EVGui_SetBlockLevelReplicationResp>
+ pair operations: 1/5
- + BlrPairDisk pairId=1 diskNumber=-1 srcName=/srv dstName=/replica/srv srcGuid=<guid#3> dstGuid= diskFlags=0 kind=File System position=2
)o",
        R"o(- <EVGui_SetBlockLevelReplicationResp errorCode="0" />
- (1 more)
+ <EVGui_SetBlockLevelReplicationResp errorCode="0">
+   <statuses status="2" errorText="Failed to populate BlrPairProperties table" />
+ </EVGui_SetBlockLevelReplicationResp>
+ pair operations: 1/5
)o",
        // the head's client not read at the start: the pair is not started again (28)
        R"o(- pair operations: 1/5 1/6
+ pair operations: 1/5
)o"};
    std::vector<const char*> texts;
    for (const std::string& text : outcomes) texts.push_back(text.c_str());
    // Read as in the set-up's test: 28 numbers for 28 reads, each an index into `outcomes`. The
    // last four, 5 to 8, are met by one read each, from the stop (read 25) over the two writes of
    // the pair (26 and 27) to the start (28).
    each_read_denied::expectOutcomes(
        found, texts, {0, 0, 1, 1, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 5, 6, 7, 8});
}

}  // namespace fs_blr_replication_test
