/*
 * Runs the handlers onMsgSetEntityAuditNotes and onMsgGetEntityAuditNotes against a seeded
 * database and checks their answers, the rows of APP_EntityAuditNote and the log lines. A write
 * goes from request() through send(), which gives back the code and text of the answer; a read
 * goes through read(), which gives back either the decoded notes or the failure. notesOn() counts
 * the rows directly in the table, so a write is judged without the read handler. The seeded
 * permissions decide the expected code: 0 for done, -1 for a missing right, 1 for the generic
 * failure.
 */
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace entity_audit_notes_test {

namespace E = KzEntities::GenericEntityFields;

// Users 1 admin, 10 alice and 11 rita; alice holds permission 4 on storage
// policy 30 and permission 8 on library 40; rita holds permission 31 on
// client 5, copy 31, store 12, library 40 and media server 6. Copies 31 (of
// policy 30, serving store 12) and 32 (of policy 33); mount paths 50
// (library 40) and 51 (library 41).
class EntityAuditNotesTest : public ServerDbTest {
protected:
    // The same ids as in the seedUser() calls of SetUp(). In an expected note the id is the user
    // who wrote it, not the one who reads it.
    static constexpr uint32_t kAdmin = 1, kAlice = 10, kRita = 11;

    // The base fixture runs first because the seeding below needs its database. The message
    // subsystems are registered before a test builds or decodes their messages. The tests share
    // these rows, so a new grant here can turn an expected -1 into 0 in several of them.
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedUser(11, "Rita", "rita");
        // A permission is stored as the bit of its number: 16 is 1 << 4, 256 is 1 << 8 and
        // 2147483648 is 1 << 31. The client's grant stands under type 2009, while a request names
        // the same client 5 with type 3.
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
            "objectId, ownerUserId) VALUES (10, 0, 0, 16, 17, 30, 0), (10, 0, 0, 256, 9, 40, 0), "
            "(11, 0, 0, 2147483648, 2009, 5, 0), (11, 0, 0, 2147483648, 18, 31, 0), "
            "(11, 0, 0, 2147483648, 115, 12, 0), (11, 0, 0, 2147483648, 9, 40, 0), (11, 0, 0, 2147483648, 11, 6, 0)");
        seedStoragePolicy(30, "sp-gold");
        seedStoragePolicy(33, "sp-silver");
        // Copy 32 belongs to policy 33, on which neither Alice nor Rita holds a permission, so it
        // is the refused counterpart of copy 31. Mount path 51 plays the same part for path 50,
        // since library 41 has no grant.
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name, SIDBStoreId) VALUES "
            "(31, 30, 1, 'primary', 12), (32, 33, 1, 'primary', 0)");
        sql("INSERT INTO MMMountPath (MountPathId, DeviceId, MountPathName, LibraryId) VALUES "
            "(50, 0, '/mnt/a', 40), (51, 0, '/mnt/b', 41)");
        seedClient(5, "fs1");
    }

    // Builds a set request for one entity. A null idField leaves the entity with its type alone,
    // and an empty vector leaves the list field unset instead of sending an empty list.
    static App::SetEntityAuditReq request(long long type, const FkField* idField, long long id,
                                          const std::vector<std::string>& notes) {
        App::SetEntityAuditReq request;
        auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(true, App::SetEntityAuditReqFields::entity);
        entity->setint64(E::entityType, type);
        if (idField) entity->setint64(*idField, id);
        std::vector<App::EntityAudit> audits(notes.size());
        // Only the text is filled in. Author and time are left to the handler: read() expects a
        // time above 0, and the cases expect the session's user as the author.
        for (size_t i = 0; i < notes.size(); ++i) audits[i].setstring(App::EntityAuditFields::note, notes[i]);
        if (!notes.empty()) request.setlistobject(App::SetEntityAuditReqFields::notes, audits);
        return request;
    }
    // Sends the request in the session of `user`. The result of the call must be 0 even for a
    // refusal, since this handler reports a refusal inside the answer.
    GenericFailure send(uint32_t user, const App::SetEntityAuditReq& audit) {
        Envelope envelope;
        envelope.console(user);
        XmlAnswer answer = callXml("onMsgSetEntityAuditNotes", audit, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.failureAs<EVGui::GenericResp>();
    }
    // The notes' texts and authors the read answers, or its failure.
    struct Read {
        // Keeps its initial value when notes were decoded; the cases then compare its code with 0.
        GenericFailure failure;
        std::vector<std::pair<std::string, long long>> notes;
    };
    Read read(uint32_t user, long long type, const FkField* idField, long long id) {
        App::GetEntityAuditReq get;
        auto* entity = get.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetEntityAuditReqFields::entity);
        entity->setint64(E::entityType, type);
        if (idField) entity->setint64(*idField, id);
        Envelope envelope;
        envelope.console(user);
        XmlAnswer answer = callXml("onMsgGetEntityAuditNotes", get, envelope);
        EXPECT_EQ(answer.result, 0);
        Read read;
        // The name of the response tells the two kinds of answer apart: a successful read holds
        // App_GetEntityAuditResp, while a refusal or failure is a generic response and is decoded
        // as such.
        if (answer.xml.find("App_GetEntityAuditResp") == std::string::npos) {
            read.failure = answer.failureAs<EVGui::GenericResp>();
            return read;
        }
        auto response = answer.decode<App::GetEntityAuditResp>();
        if (auto* notes = response.getlistobject<App::EntityAudit>(App::GetEntityAuditRespFields::notes, false))
            for (const auto& note : *notes) {
                read.notes.emplace_back(note.getstring(App::EntityAuditFields::note),
                                        note.getint64(App::EntityAuditFields::userId));
                EXPECT_GT(note.getint64(App::EntityAuditFields::created), 0);
            }
        return read;
    }
    static long long notesOn(long long type, long long id) {
        return number("SELECT COUNT(*) FROM APP_EntityAuditNote WHERE entityType = ?1 AND entityId = ?2", {type, id});
    }
};

// The text that goes with code 1. It does not tell the cause, so the read cases look for that in
// the log.
const std::string kFailure = "OPERATION FAILED: Please check logs for more details.";

TEST_F(EntityAuditNotesTest, NotesGoOnTheEntityWhenTheUserHoldsThePermissionOnItsParent) {
    const struct {
        long long type;
        const FkField* idField;
        long long id;
        uint32_t user;
        long code;
        long long written;
    } cases[] = {
        {18, &E::storagePolicyCopyId, 31, kAlice, 0, 2},  // checked on policy 30 (permission 4)
        {18, &E::storagePolicyCopyId, 32, kAlice, -1, 0},
        {52, &E::mountPathId, 50, kAlice, 0, 2},  // checked on library 40 (permission 8)
        {52, &E::mountPathId, 51, kAlice, -1, 0},
        {115, &E::storeId, 12, kAlice, 0, 2},  // store 12 is served by copy 31 of policy 30
        {17, &E::storagePolicyId, 30, kAlice, 0, 2},
        {9, &E::libraryId, 41, kAlice, -1, 0},
        {3, &E::clientId, 5, kAdmin, 0, 2},
        {3, &E::clientId, 5, kAlice, -1, 2},  // the administrator's notes stay alone
    };
    // Each request carries two notes, so an accepted one leaves 2 rows. The counts are totals per
    // entity, not per request: client 5 has 2 rows from the administrator, and Alice's refused
    // request after it must leave them at 2. With her case placed first, the count to expect there
    // would be 0.
    for (const auto& c : cases) {
        const GenericFailure answer = send(c.user, request(c.type, c.idField, c.id, {"moved to tape", "checked"}));
        EXPECT_EQ(answer.first, c.code) << c.type << "/" << c.id;
        if (c.code == -1) {
            EXPECT_NE(answer.second.find("does not have the right"), std::string::npos) << answer.second;
        }
        EXPECT_EQ(notesOn(c.type, c.id), c.written) << c.type << "/" << c.id;
    }
    EXPECT_EQ(notesOn(17, 30), 2);  // only the request on the policy itself wrote there
    // Of the two requests on copies only the one on copy 31 was accepted, and one of its two notes
    // has this text, hence 1. The condition on userId shows that the session's user is stored as
    // the author.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityAuditNote WHERE entityType = 18 AND userId = 10 AND "
                     "note = 'moved to tape'"),
              1);
}

TEST_F(EntityAuditNotesTest, UnknownEntitiesAndMissingParentsAnswerTheGenericFailure) {
    const struct {
        long long type;
        const FkField* idField;
        long long id;
    } cases[] = {
        {0, nullptr, 0},
        {7, &E::subclientId, 80},
        {18, &E::storagePolicyCopyId, 99},
        {52, &E::mountPathId, 99},
        {115, &E::storeId, 99},
        // Ids that name no entity.
        {3, &E::clientId, 4294967295},
        {3, &E::clientId, 2147483648},
        {17, &E::storagePolicyId, 4294967295},
    };
    // Sent as the administrator, so a missing right is not the cause of the failure. Of the large
    // ids, 4294967295 is the highest unsigned 32-bit value and 2147483648 is one above the highest
    // signed one. 2147483647 itself is accepted further down, although SetUp() seeds no client
    // with that id.
    for (const auto& c : cases)
        EXPECT_EQ(send(kAdmin, request(c.type, c.idField, c.id, {"note"})), (GenericFailure{1, kFailure})) << c.type;
    App::SetEntityAuditReq noEntity;
    EXPECT_EQ(send(kAdmin, noEntity), (GenericFailure{1, kFailure}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityAuditNote"), 0);
    // The highest id an entity can have is one.
    EXPECT_EQ(send(kAdmin, request(3, &E::clientId, 2147483647, {"note"})), (GenericFailure{0, ""}));
    EXPECT_EQ(notesOn(3, 2147483647), 1);
}

TEST_F(EntityAuditNotesTest, ARequestWithoutNotesPassesTheCheckAndWritesNothing) {
    EXPECT_EQ(send(kAlice, request(18, &E::storagePolicyCopyId, 31, {})), (GenericFailure{0, ""}));
    // The right is checked even when there is nothing to write: copy 32 leads to policy 33 and
    // still answers -1.
    EXPECT_EQ(send(kAlice, request(18, &E::storagePolicyCopyId, 32, {})).first, -1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityAuditNote"), 0);
}

TEST_F(EntityAuditNotesTest, AnUndecodableRequestAnswersTheGenericFailure) {
    Envelope envelope;
    envelope.console(kAdmin);
    XmlAnswer answer = callXmlText("onMsgSetEntityAuditNotes", "<App_SetEntityAuditReq", envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, kFailure}));
}

TEST_F(EntityAuditNotesTest, NotesAreReadWithPermission31OnTheEntityOrAMountPathsLibrary) {
    const struct {
        long long type;
        const FkField* idField;
        long long id;
    } written[] = {{3, &E::clientId, 5},         {18, &E::storagePolicyCopyId, 31}, {18, &E::storagePolicyCopyId, 32},
                   {52, &E::mountPathId, 50},    {52, &E::mountPathId, 51},         {115, &E::storeId, 12},
                   {17, &E::storagePolicyId, 30}};
    // ASSERT ends the test at a failed write, because the reads below would otherwise be compared
    // with notes that were never stored.
    for (const auto& w : written)
        ASSERT_EQ(send(kAdmin, request(w.type, w.idField, w.id, {"first", "second"})).first, 0);
    ASSERT_EQ(send(kAdmin, request(11, &E::mediaAgentId, 6, {"first", "second"})).first, 0);
    // A stored note the service cannot decode fails the read of its entity.
    sql("INSERT INTO APP_EntityAuditNote (entityType, entityId, userId, created, note, entry) VALUES "
        "(9, 42, 1, 1, 'torn', '<App_EntityAudit')");
    using Notes = std::vector<std::pair<std::string, long long>>;
    const Notes both{{"first", kAdmin}, {"second", kAdmin}};
    // A null `logged` means that the log is not checked for that case. For mount path 51 the
    // refusal names entity type 9 and id 41, because the right is looked up on the path's library.
    const struct {
        const char* name;
        uint32_t user;
        long long type;
        const FkField* idField;
        long long id;
        long long code;
        Notes notes;
        const char* logged;
    } cases[] = {
        {"a client", kRita, 3, &E::clientId, 5, 0, both, "AppGetEntityAuditNotesProc Output:[<?xml"},
        {"a media server", kRita, 11, &E::mediaAgentId, 6, 0, both, nullptr},
        {"a copy on itself", kRita, 18, &E::storagePolicyCopyId, 31, 0, both, nullptr},
        {"another copy",
         kRita,
         18,
         &E::storagePolicyCopyId,
         32,
         -1,
         {},
         "User id [11] does not have access to entity type [18], entity id [32]"},
        {"a mount path by its library", kRita, 52, &E::mountPathId, 50, 0, both, nullptr},
        {"a mount path of another library",
         kRita,
         52,
         &E::mountPathId,
         51,
         -1,
         {},
         "User id [11] does not have access to entity type [9], entity id [41]"},
        {"a deduplication store", kRita, 115, &E::storeId, 12, 0, both, nullptr},
        {"permission 4 is not 31", kAlice, 17, &E::storagePolicyId, 30, -1, {}, nullptr},
        {"an entity without notes", kAdmin, 9, &E::libraryId, 41, 0, {}, nullptr},
        {"a note that cannot be read", kAdmin, 9, &E::libraryId, 42, 1, {}, nullptr},
        {"a client group", kAdmin, 28, &E::clientGroupId, 3, 1, {}, "Unsupported entity type"},
        {"a mount path without a record",
         kAdmin,
         52,
         &E::mountPathId,
         99,
         1,
         {},
         "Unable to get library information for mount path [99]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case and before the read, so it starts with the call it has to
        // judge.
        EvLogCapture capture;
        const Read answer = read(c.user, c.type, c.idField, c.id);
        EXPECT_EQ(answer.failure.first, c.code);
        EXPECT_EQ(answer.notes, c.notes);
        if (c.code == -1) {
            EXPECT_NE(answer.failure.second.find("does not have the right"), std::string::npos);
        }
        if (c.code == 1) {
            EXPECT_EQ(answer.failure.second, kFailure);
        }
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged));
        }
    }
}

TEST_F(EntityAuditNotesTest, AMalformedReadAnswersTheGenericFailure) {
    App::GetEntityAuditReq noEntity;
    Envelope envelope;
    envelope.console(kAdmin);
    EvLogCapture capture;
    XmlAnswer answer = callXml("onMsgGetEntityAuditNotes", noEntity, envelope);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, kFailure}));
    EXPECT_TRUE(capture.contains("Malformed request for GetEntityAuditNotes"));
    // The capture covers both reads, which works because they log different lines: the first
    // request decodes but has no entity, the second does not decode at all.
    answer = callXmlText("onMsgGetEntityAuditNotes", "<App_GetEntityAuditReq", envelope);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, kFailure}));
    EXPECT_TRUE(capture.contains("returned from unserialize"));
}

// A message layer that cannot start is answered; an answer that cannot be
// encoded leaves no answer and fails the call.
TEST_F(EntityAuditNotesTest, MessageLayerFailuresOfTheRead) {
    Envelope envelope;
    envelope.console(kAdmin);
    App::GetEntityAuditReq get;
    auto* entity = get.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetEntityAuditReqFields::entity);
    entity->setint64(E::entityType, 3);
    entity->setint64(E::clientId, 5);
    // Encoded before either hook is set, since a failing serialize could otherwise hit this
    // request instead of the handler's answer. Each hook is switched off right after its call, so
    // the checks and later tests have a working message layer.
    std::string text;
    ASSERT_EQ(get.serialize(text), 0);
    {
        EvLogCapture capture;
        FkMessageTestHooks::failInitialize(true);
        const XmlAnswer answer = callXmlText("onMsgGetEntityAuditNotes", text, envelope);
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, kFailure}));
        EXPECT_TRUE(capture.contains("returned from FkMessageBase::Initialize"));
    }
    EvLogCapture capture;
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer answer = callXmlText("onMsgGetEntityAuditNotes", text, envelope);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.xml, "");
    EXPECT_TRUE(capture.contains("returned from response::serialize"));
}

}  // namespace entity_audit_notes_test
