// The compliance requests through the dispatcher, as the host calls it, on
// the procedures of the server database.

#include "catalogue/messages/Common.h"
#include "msg/GuiServer.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageRegistry.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace compliance_dispatcher_test {

constexpr const char* kHandler = "handleQr8ComplianceXmlMsg";
// The first half of the pair that identifies a message, as in byPair(kSet, 271). The Kind table
// supplies the second half, so one set of helpers can build and read the messages of six kinds
// without naming a class for any of them.
constexpr int kSet = 14;
constexpr long long kNoPermission = Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
// The result of a procedure that fails, and also of a create whose caller cannot be read. Its
// failure carries an empty text, so the tests compare code and text together to tell it from a
// refusal.
constexpr long kProcedureFailed = -1;
// The values of the operation field that operation() writes at (1, 1). An update and a delete also
// need the id of an existing object in the record; a create is sent with the id 0.
enum : long long { kCreate = 1, kUpdate = 2, kDelete = 3 };

// A kind of compliance object: its request classes, its record and where the
// record keeps its name, and its list's answer. A kind without a delete list
// deletes through its operation (3).
struct Kind {
    const char* name;
    // All but nameNumber are the second half of a message pair. A deleteList of 0 is no message:
    // it makes remove() fall back on the operation request. nameNumber is the last argument with
    // which record() writes the name and listed() reads it back: 6 for the review set, 3 for the
    // others.
    int operation, list, deleteList, record, nameNumber, listAnswer;
};

// The order matters: tests below take the tag as kKinds[0] and the compliance-director policy as
// kKinds[2], so a new kind belongs at the end.
const Kind kKinds[] = {
    {"tag", 271, 272, 49, 60001, 3, 273},
    {"legal hold", 51, 54, 53, 60002, 3, 55},
    {"compliance-director policy", 180, 183, 181, 179, 3, 184},
    {"record center", 97, 93, 0, 60003, 3, 94},
    {"record connector", 99, 102, 0, 60004, 3, 103},
    {"review set", 187, 193, 191, 60000, 6, 194},
};

// 1 the administrator, 7 ann and 8 bob.
class ComplianceDispatcherTest : public ServerDbTest {
protected:
    void SetUp() override {
        // The base comes first because the users are seeded into the database it prepares. The ids
        // 9 and 99 stay free here: one test seeds 9 as a disabled user and relies on 99 being
        // unknown.
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(7, "Ann", "ann");
        seedUser(8, "Bob", "bob");
    }

    XmlAnswer send(uint32_t user, const FkMessageBase& request) {
        // The user is set anew for each request because the envelope is shared by the whole test.
        // It stands for the session's user, which is what the handler takes as the caller.
        envelope->userId = user;
        return callXml(kHandler, request, envelope);
    }

    // The record serves all three operations. A create passes the id 0 and a name, an update
    // passes both, and remove() passes the id with an empty name. The name \"alpha\" also gives
    // the second text \"about alpha\".
    static FkMessageBase record(const Kind& kind, long long id, const std::string& name) {
        FkMessageBase object(kSet, kind.record);
        object.setint64(id, 1, 1);
        object.setstring(name, 3, kind.nameNumber);
        object.setstring("about " + name, 2, 2);
        return object;
    }

    static FkMessageBase operation(const Kind& kind, long long op, long long id, const std::string& name) {
        FkMessageBase request(kSet, kind.operation);
        request.setint64(op, 1, 1);
        // The record travels nested at (2, 2), beside the operation and not in place of it. The
        // policy test reaches into the same position to add options to a request built here.
        request.setObjectAccessor(record(kind, id, name), 2, 2);
        return request;
    }

    // The id of the object an operation answered.
    long long create(const Kind& kind, uint32_t user, const std::string& name) {
        const XmlAnswer answer = send(user, operation(kind, kCreate, 0, name));
        // These are EXPECTs because ASSERT needs a function returning void. After a failure the
        // helper still returns an id, so callers that depend on it see further failures rather
        // than an early stop.
        EXPECT_EQ(answer.result, 0) << answer.xml;
        // A create is answered with the kind's own record, not with a list or a bare number, so
        // the new id is read from the place where record() writes it.
        FkMessageBase object(kSet, kind.record);
        EXPECT_EQ(object.unserialize(answer.xml), 0) << answer.xml;
        return object.getint64(1, 1);
    }

    XmlAnswer remove(const Kind& kind, uint32_t user, long long id) {
        // The record center, the record connector and the review set differ here: the first two
        // have no delete list and send operation 3, while the review set goes through its list
        // like the tag.
        if (kind.deleteList == 0) return send(user, operation(kind, kDelete, id, ""));
        FkMessageBase request(kSet, kind.deleteList);
        // A delete list can carry several records; one is sent, so the result speaks for that
        // object alone.
        request.setlistobject(std::vector<FkMessageBase>{record(kind, id, "")}, 1, 1);
        return send(user, request);
    }

    // The names a user's list answers, "" for none.
    std::string listed(const Kind& kind, uint32_t user) {
        // The request has no fields, so what comes back depends on the caller alone.
        const XmlAnswer answer = send(user, FkMessageBase(kSet, kind.list));
        EXPECT_EQ(answer.result, 0) << answer.xml;
        FkMessageBase list(kSet, kind.listAnswer);
        EXPECT_EQ(list.unserialize(answer.xml), 0) << answer.xml;
        std::string names;
        // The names are joined in the order of the answer, so a comparison with \"alpha,bobs\"
        // checks the order as well as the members. A list without entries leaves the string empty,
        // as when Ann has deleted her one object.
        for (const FkMessageBase& object : *list.getlistobject(1, 1, 0, 0, true))
            names += (names.empty() ? "" : ",") + object.getstring(3, kind.nameNumber);
        return names;
    }

    Envelope envelope;
};

TEST_F(ComplianceDispatcherTest, EveryKindIsCreatedListedChangedAndDeletedByItsOwner) {
    // The kinds run one after another in the same database and leave Bob's object behind each
    // time. This works because a kind's list shows objects of that kind alone.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const long long alpha = create(kind, 7, "alpha");
        EXPECT_GT(alpha, 0);
        // Bob's object is the control: it must stay hidden from Ann, be visible to the
        // administrator, and survive everything done to Ann's.
        create(kind, 8, "bobs");
        EXPECT_EQ(listed(kind, 7), "alpha");
        EXPECT_EQ(listed(kind, 1), "alpha,bobs");

        EXPECT_EQ(send(7, operation(kind, kUpdate, alpha, "beta")).result, 0);
        EXPECT_EQ(listed(kind, 7), "beta");

        // Bob knows the id but does not own the object. The refusal must name the missing right,
        // and the list read after both of his attempts still shows \"beta\", so neither the update
        // nor the delete had an effect.
        const XmlAnswer refused = send(8, operation(kind, kUpdate, alpha, "taken"));
        EXPECT_EQ(refused.result, kNoPermission);
        EXPECT_EQ(refused.failure(),
                  (GenericFailure{kNoPermission, "OPERATION FAILED: User does not have permission."}));
        EXPECT_EQ(remove(kind, 8, alpha).result, kNoPermission);
        EXPECT_EQ(listed(kind, 1), "beta,bobs");

        EXPECT_EQ(remove(kind, 7, alpha).result, 0);
        EXPECT_EQ(listed(kind, 7), "");
        // The administrator sends the second delete because he may see and handle Ann's objects.
        // With the right out of the question, -1 tells that the object is missing; Bob's attempt
        // above gave kNoPermission while it still existed.
        EXPECT_EQ(remove(kind, 1, alpha).result, kProcedureFailed) << "gone";
        EXPECT_EQ(listed(kind, 1), "bobs");
    }
}

// Objects are owned by users: a caller the rights model does not know as an
// enabled user, the administrator too, makes none, nor a job's options, and
// is answered as a refused owner.
TEST_F(ComplianceDispatcherTest, ACallerWhoIsNoEnabledUserCreatesNothing) {
    seedUser(9, "Gone", "gone").disabled();
    sql("UPDATE UMUsers SET enabled = 0 WHERE id = 1");
    // Taken after the users are changed, so that seeding user 9 and disabling user 1 do not count
    // as changes made by the requests.
    const RowSnapshot before = RowSnapshot::take();
    Qr8ContentIndexing::ComplianceOptions options;
    // The id 0 names no policy made here. The refusal must come all the same, which shows that the
    // caller is judged before a missing policy is reported.
    options.setint64(Qr8ContentIndexing::ComplianceOptionsFields::policyId, 0);
    const GenericFailure refusal{kNoPermission, "OPERATION FAILED: User does not have permission."};
    // A disabled user, an id with no row, and the disabled administrator. With six kinds and the
    // options request, 3 * (6 + 1) = 21 requests are refused before the database is compared once.
    for (const uint32_t caller : {9u, 99u, 1u}) {
        SCOPED_TRACE(caller);
        for (const Kind& kind : kKinds) {
            const XmlAnswer refused = send(caller, operation(kind, kCreate, 0, "sneaked"));
            EXPECT_EQ(refused.result, kNoPermission) << kind.name;
            EXPECT_EQ(refused.failure(), refusal) << kind.name;
        }
        const XmlAnswer refused = send(caller, options);
        EXPECT_EQ(refused.result, kNoPermission);
        EXPECT_EQ(refused.failure(), refusal);
    }
    // The comparison covers the rows of the whole database and not just the tables of the kinds,
    // so a half-finished create would show up wherever it wrote.
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// A caller whose row cannot be read owns nothing either: each kind's create
// fails with the status of a failed read (-1, no text) before its procedure
// runs, and nothing is stored.
TEST_F(ComplianceDispatcherTest, ACallerWhoseRowCannotBeReadCreatesNothing) {
    const RowSnapshot before = RowSnapshot::take();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // A new capture for each kind keeps the log line found below from being one that an
        // earlier kind left.
        EvLogCapture log;
        XmlAnswer failed;
        {
            // The fault lasts for this inner block. It has to end before the next kind starts and
            // before the second snapshot, so that just the request itself meets the unreadable
            // table.
            const FailingRead users("UMUsers", FailingRead::kNoTable);
            failed = send(7, operation(kind, kCreate, 0, "unread"));
        }
        EXPECT_EQ(failed.result, kProcedureFailed);
        // This must not look like a refusal: an unreadable row says nothing about the caller's
        // rights. The answer gives -1 without a text, and the reason appears in the log alone.
        EXPECT_EQ(failed.failure(), (GenericFailure{kProcedureFailed, ""}));
        EXPECT_TRUE(log.contains("The caller [7] cannot be read: "));
    }
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

TEST_F(ComplianceDispatcherTest, APolicysDetailIsItsOwnersAlone) {
    const Kind& policies = kKinds[2];
    const long long id = create(policies, 7, "keep mail");
    Qr8ContentIndexing::GetCompliancePolicyDetail request;
    // The policy is named by a record of which the id matters; its name is left empty, so the name
    // checked below can come from nowhere but the database.
    request.setObjectAccessor(Qr8ContentIndexing::GetCompliancePolicyDetailFields::policy, record(policies, id, ""));
    const XmlAnswer mine = send(7, request);
    ASSERT_EQ(mine.result, 0);
    auto detail = mine.decode<Qr8ContentIndexing::GetCompliancePolicyDetailResp>();
    auto* found = detail.getlistobject<Qr8ContentIndexing::Record179>(
        Qr8ContentIndexing::GetCompliancePolicyDetailRespFields::policies, true);
    // Stops the test if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().getstring(Qr8ContentIndexing::Record179Fields::policyName), "keep mail");
    const XmlAnswer others = send(8, request);
    // Reading is treated differently from changing: Bob is not refused as he is for an update or a
    // delete, but gets the result 0 with no text at all.
    EXPECT_EQ(others.result, 0);
    EXPECT_EQ(others.xml, "") << "an empty procedure result answers nothing";
}

TEST_F(ComplianceDispatcherTest, FailuresAnswerTheGenericResponseAndStoreNothing) {
    const Kind& tags = kKinds[0];
    std::string unrouted = "<KZGui_GenericResp errorCode=\"5\" />";
    struct Case {
        const char* name;
        XmlAnswer answer;
        long result;
        std::string xml;
    };
    // The four requests are sent while this table is built, in the order written, and the loop
    // below just compares what came back. The undecodable text is sent together with the registry
    // key of class 271, the tags' operation, because it breaks off before it is a whole message.
    const Case cases[] = {
        {"an unrouted type: nothing done, the text stays", callXmlText(kHandler, unrouted, envelope), 0, unrouted},
        {"a text that does not decode",
         callXmlText(kHandler, "<Qr8ContentIndexing_TagOperationReq operation=", envelope,
                     {FkMessageRegistry::byPair(kSet, 271)->key}),
         0xB0002, ""},
        {"a procedure's failure: no text", send(7, operation(tags, kCreate, 0, "")), kProcedureFailed, ""},
        {"an unknown operation", send(7, operation(tags, 9, 0, "x")), kProcedureFailed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer.result, c.result);
        // A result of 0 is compared by its text, since the unrouted message must come back exactly
        // as sent. The failing cases are compared through failure(), which reads the code and the
        // text of the generic response.
        if (c.result == 0) {
            EXPECT_EQ(c.answer.xml, c.xml);
        }
        if (c.result == 0xB0002) {
            EXPECT_EQ(c.answer.failure(), (GenericFailure{0xB0002, "XML Message unserilization failed"}));
        }
        if (c.result == kProcedureFailed) {
            EXPECT_EQ(c.answer.failure(), (GenericFailure{kProcedureFailed, ""}));
        }
    }
    // Two of the cases address tags with operations that would store something if they were half
    // done, so the table must still be empty.
    EXPECT_EQ(number("SELECT COUNT(*) FROM Qr8Tag"), 0);
}

TEST_F(ComplianceDispatcherTest, ACommitFailingAfterTheMembersSuccessReplacesItsAnswer) {
    sql("CREATE TABLE demoParent (id INTEGER PRIMARY KEY)");
    // The reference is checked at the commit and not at the insert. The trigger can therefore add
    // a child of the missing parent 99 while the tag is created, the member finishes with success,
    // and the failure appears when the dispatcher commits.
    sql("CREATE TABLE demoChild (parentId INTEGER REFERENCES demoParent (id) DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TRIGGER brokenTag AFTER INSERT ON Qr8Tag BEGIN INSERT INTO demoChild (parentId) VALUES (99); END");
    const XmlAnswer answer = send(7, operation(kKinds[0], kCreate, 0, "alpha"));
    // The code comes from the failed commit, so the test fixes no number: it asks that the result
    // is not 0, that the generic response repeats it, and that there is a text.
    EXPECT_NE(answer.result, 0);
    const GenericFailure failure = answer.failure();
    EXPECT_EQ(failure.first, answer.result);
    EXPECT_NE(failure.second, "");
    // A successful create answers the record with its name, as create() relies on. Finding no
    // \"alpha\" shows that this answer was replaced and not sent along with the failure.
    EXPECT_EQ(answer.xml.find("alpha"), std::string::npos) << "the member's answer is gone";
    EXPECT_EQ(number("SELECT COUNT(*) FROM Qr8Tag"), 0);
}

TEST_F(ComplianceDispatcherTest, ACreatedPolicyAskingForAReferenceCopyGetsItsClientWithItsRows) {
    namespace Policy = Qr8ContentIndexing::Record179Fields;
    const Kind& policies = kKinds[2];
    // Sends a policy operation. With withOptions the nested record gets an options object holding
    // the given referenceCopy; without it the request has no such object, which is a different
    // case from an option of 0.
    const auto policy = [&](long long op, long long id, const std::string& name, bool withOptions, long long copy) {
        FkMessageBase request = operation(policies, op, id, name);
        if (withOptions)
            request.getObjectAccessor(true, 2, 2)
                ->getObjectAccessor<Qr8ContentIndexing::Record45>(true, Policy::options)
                ->setint64(Qr8ContentIndexing::Record45Fields::referenceCopy, copy);
        return send(7, request);
    };
    const auto clients = [] { return column("SELECT name FROM APP_Client ORDER BY name"); };
    // Neither a policy without options nor one with the option at 0 makes a client. The two still
    // take the ids 1 and 2, which the update and the final list depend on.
    EXPECT_EQ(policy(kCreate, 0, "without options", false, 0).result, 0);
    EXPECT_EQ(policy(kCreate, 0, "option off", true, 0).result, 0);
    EXPECT_EQ(clients(), std::vector<std::string>{});

    EXPECT_EQ(policy(kCreate, 0, "mail copy", true, 1).result, 0);
    EXPECT_EQ(clients(), std::vector<std::string>{"mail copy"});
    // The id 1 is the policy first stored as \"without options\". The option is on now, yet no
    // client called \"updated\" appears.
    EXPECT_EQ(policy(kUpdate, 1, "updated", true, 1).result, 0) << "only a creation makes a client";
    EXPECT_EQ(clients(), std::vector<std::string>{"mail copy"});

    // A client of the name exists: the policy goes with the failure.
    const XmlAnswer taken = policy(kCreate, 0, "mail copy", true, 1);
    EXPECT_EQ(taken.result, kProcedureFailed);
    EXPECT_EQ(taken.failure(), (GenericFailure{kProcedureFailed, ""}));
    // Three policies and not four: the second \"mail copy\" was undone together with its failed
    // client. Sorted by id, the first shows its new name \"updated\".
    EXPECT_EQ(column("SELECT policyName FROM SchedCompliancePolicy ORDER BY policyId"),
              (std::vector<std::string>{"updated", "option off", "mail copy"}));
    EXPECT_EQ(clients(), std::vector<std::string>{"mail copy"});
}

TEST_F(ComplianceDispatcherTest, TheTokenListNamesEveryTokenButRowZeroInTheCallersLanguage) {
    // Tokens 4 and 9 share a message id but have different entity names. The answer must show the
    // message's text, so neither \"owner\" nor \"size\" may appear as a name.
    sql("INSERT INTO APP_EntityTokens (id, entityName, entityMsgId, ciFieldName) VALUES (0, 'none', 0, ''), "
        "(4, 'owner', 587204438, 'ownerField'), (9, 'size', 587204438, 'sizeField')");
    const XmlAnswer answer = send(7, Qr8ContentIndexing::SearchEntitiesReq());
    ASSERT_EQ(answer.result, 0) << answer.xml;
    namespace Token = Qr8ContentIndexing::EntityTokenFields;
    std::string tokens;
    auto list = answer.decode<Qr8ContentIndexing::SearchEntitiesResp>();
    for (auto& token : *list.getlistobject<Qr8ContentIndexing::EntityToken>(
             Qr8ContentIndexing::SearchEntitiesRespFields::tokens, true)) {
        EXPECT_EQ(token.getstring(Token::name), "OPERATION FAILED: User does not have permission.");
        EXPECT_EQ(token.getstring(Token::displayName), token.getstring(Token::name));
        EXPECT_EQ(token.getstring(Token::englishName), token.getstring(Token::name));
        tokens += std::to_string(token.getint64(Token::id)) + " " + token.getstring(Token::ciFieldName) + ";";
    }
    // Ids and field names in one string check three things at once: row 0 is left out, the order
    // is by id, and each token keeps its own field name although the displayed names are equal.
    EXPECT_EQ(tokens, "4 ownerField;9 sizeField;");
}

// The token list answered whole; a read that breaks off after the first
// token answers the failure instead of a part of the list.
TEST_F(ComplianceDispatcherTest, TheTokenListWholeOrItsReadFailure) {
    sql("INSERT INTO APP_EntityTokens (id, entityName, entityMsgId, ciFieldName) VALUES (0, 'none', 0, ''), "
        "(4, 'owner', 587204438, 'ownerField'), (9, 'size', 587204438, 'sizeField')");
    struct Case {
        const char* name;
        long long failingRow;  // 0: none fails
        std::string answer;
    };
    // The failing row 5 lies between the ids 4 and 9, so token 4 has been read when the read
    // breaks off. The expected answer then has the result 1 and no tokens element.
    const Case cases[] = {
        {"every token", 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Qr8ContentIndexing_SearchEntitiesResp>
  <tokens id="4" name="OPERATION FAILED: User does not have permission." displayName="OPERATION FAILED: User does not have permission." ciFieldName="ownerField" flags="0" englishName="OPERATION FAILED: User does not have permission." value="" />
  <tokens id="9" name="OPERATION FAILED: User does not have permission." displayName="OPERATION FAILED: User does not have permission." ciFieldName="sizeField" flags="0" englishName="OPERATION FAILED: User does not have permission." value="" />
</Qr8ContentIndexing_SearchEntitiesResp>
)"},
        {"the read failing at the second token", 5, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="" />
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is optional and lives for one pass of the loop, so the case without a fault
        // reads normally and nothing carries over to the next case.
        std::optional<FailingRead> failing;
        if (c.failingRow) failing.emplace("APP_EntityTokens", c.failingRow);
        const XmlAnswer answer = send(7, Qr8ContentIndexing::SearchEntitiesReq());
        EXPECT_EQ(xmlAnswerText(answer.result, answer.xml), c.answer);
    }
}

TEST_F(ComplianceDispatcherTest, ComplianceOptionsCommitTheProceduresErrorAndRollBackAFailedFetch) {
    const long long policy = create(kKinds[2], 7, "keep mail");
    const auto options = [](long long policyId) {
        Qr8ContentIndexing::ComplianceOptions request;
        request.setint64(Qr8ContentIndexing::ComplianceOptionsFields::policyId, policyId);
        return request;
    };
    const XmlAnswer stored = send(7, options(policy));
    ASSERT_EQ(stored.result, 0) << stored.xml;
    // The answered id must be that of the stored row. The query has no condition, which works
    // because this is the one options row at this point.
    EXPECT_EQ(stored.decode<Qr8ContentIndexing::ComplianceOptionsResp>().getint64(
                  Qr8ContentIndexing::ComplianceOptionsRespFields::complianceId),
              number("SELECT id FROM SchedComplianceJobOptions"));

    struct Case {
        const char* name;
        uint32_t user;
        long long policy;
        GenericFailure answer;
    };
    // The two errors differ in form: the missing policy 99 gives the code 1 with a text naming it,
    // while Ann's policy gives Bob kNoPermission without a text.
    const Case cases[] = {
        {"no such policy", 7, 99, {1, "The compliance policy [99] does not exist."}},
        {"another's policy", 8, policy, {kNoPermission, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = send(c.user, options(c.policy));
        // The result alone does not tell success from an error here: it is 0 although the text is
        // a generic response with a code. A caller who is no enabled user gets kNoPermission as
        // the result itself.
        EXPECT_EQ(answer.result, 0) << "a reported error is an answer, committed";
        EXPECT_EQ(answer.failure(), c.answer);
    }
    // A fetch that fails (the options' table is gone) fails the request.
    sql("DROP TABLE SchedComplianceJobOptions");
    const XmlAnswer failed = send(7, options(policy));
    // In contrast to the reported errors above, a failed fetch gives a result other than 0,
    // repeated in the generic response. The policy created at the start is still there afterwards.
    EXPECT_NE(failed.result, 0);
    EXPECT_EQ(failed.failure().first, failed.result);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SchedCompliancePolicy"), 1);
}

TEST_F(ComplianceDispatcherTest, TheComplianceUsersAreWhomTheCallerSees) {
    const auto users = [&](uint32_t caller) {
        const XmlAnswer answer = send(caller, Qr8ContentIndexing::GetComplianceUsersReq());
        std::string names;
        auto list = answer.decode<Qr8ContentIndexing::GetComplianceUsersResp>();
        for (auto& user :
             *list.getlistobject<KzEntities::UserEntity>(Qr8ContentIndexing::GetComplianceUsersRespFields::users, true))
            names += user.getstring(KzEntities::UserEntityFields::name) + ";";
        return names;
    };
    // The administrator sees all three seeded users and Bob sees himself. The names are the login
    // names, so user 1 appears as \"admin\" and not as \"Administrator\".
    EXPECT_EQ(users(1), "admin;ann;bob;");
    EXPECT_EQ(users(8), "bob;");
}

// The sharing requests of the compliance console: the users and groups the
// caller sees (the session's user, whatever the header says) and a client's
// shares, read and set.
TEST_F(ComplianceDispatcherTest, TheSharingRequestsAnswerWhomTheCallerSeesAndSetAClientsShares) {
    sql("INSERT INTO UMGroups (id, name) VALUES (3, 'legal')");
    sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (7, 3)");
    seedClient(5, "mailbox");
    // Sends the request as one user while its header, the object at (0, 0), claims another. The
    // names of users and then of groups come back in one string, the groups marked by a prefix.
    const auto seen = [&](uint32_t caller, uint32_t claimed) {
        Qr8ContentIndexing::GetAllUserAndGroupListReq request;
        request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, claimed);
        const XmlAnswer answer = send(caller, request);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto list = answer.decode<GuiServer::UsersAndGroupsForSharing>();
        std::string names;
        for (auto& user :
             *list.getlistobject<KzEntities::UserEntity>(GuiServer::UsersAndGroupsForSharingFields::users, true))
            names += user.getstring(KzEntities::UserEntityFields::name) + ";";
        for (auto& group : *list.getlistobject<KzEntities::UserGroupEntity>(
                 GuiServer::UsersAndGroupsForSharingFields::userGroups, true))
            names += "group " + group.getstring(KzEntities::UserGroupEntityFields::userGroupName) + ";";
        return names;
    };
    EXPECT_EQ(seen(1, 1), "admin;ann;bob;group legal;");
    // Ann claims to be user 1. If the header counted, she would get the administrator's list with
    // Bob in it; she gets herself and the group she belongs to.
    EXPECT_EQ(seen(7, 1), "ann;group legal;") << "the header's user is not the caller";

    namespace Update = Qr8ContentIndexing::UpdateShareCapabilitiesOperationReqFields;
    Qr8ContentIndexing::UpdateShareCapabilitiesOperationReq update;
    // Type and id together name the shared entity, here the client 5 seeded above. The read
    // further down has to use the same pair to find this share.
    update.setint64(Update::entityType, 3);
    update.setint64(Update::entityId, 5);
    GuiServer::SharingEntry share;
    share.getObjectAccessor<KzEntities::UserEntity>(true, GuiServer::SharingEntryFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 7);
    share.setint64(GuiServer::SharingEntryFields::capabilities, 6144);
    update.setlistobject(Update::shares, std::vector<GuiServer::SharingEntry>{share});
    EXPECT_EQ(send(8, update).result, kProcedureFailed) << "bob manages no user on the client";
    // Checked before the administrator sends the same request, so that the row found afterwards
    // can come from his request alone.
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUserandGroupEntityAssociation"), 0);
    const XmlAnswer updated = send(1, update);
    EXPECT_EQ(updated.result, 0) << updated.xml;
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE userId = 7"), 6144);

    namespace Read = Qr8ContentIndexing::GetUserAndGroupListForSharingReqFields;
    Qr8ContentIndexing::GetUserAndGroupListForSharingReq read;
    read.setint64(Read::entityType, 3);
    read.setint64(Read::entityId, 5);
    const XmlAnswer shares = send(1, read);
    ASSERT_EQ(shares.result, 0) << shares.xml;
    auto answer = shares.decode<GuiServer::SharingCapabilities>();
    auto* entries = answer.getlistobject<GuiServer::SharingEntry>(GuiServer::SharingCapabilitiesFields::shares, true);
    ASSERT_EQ(entries->size(), 1u);
    // The number stored by the update comes back unchanged through the read request, which closes
    // the round from message to row and back.
    EXPECT_EQ(entries->front().getint64(GuiServer::SharingEntryFields::capabilities), 6144);
}

}  // namespace compliance_dispatcher_test
