// Credentials inside stored option documents: the generic walk and the two
// updaters on the server database.

#include "catalogue/messages/SecurityCredentials.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/password/KZPassword.h"
#include "security/credentials/SecurityCredentialsHandlers.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace credential_replacement_test {

namespace Credentials = Common::UserPasswordFields;
namespace Job = TMMsg::JobOptionFields;
namespace Restore = TMMsg::RestoreOptionFields;
namespace Vm = VirtualServer::VMSubClientEntityFields;

Common::UserPassword account(const std::string& user, const FkProtectedText& password) {
    Common::UserPassword credentials;
    credentials.setstring(Credentials::userName, user);
    credentials.setpstringobject(Credentials::password, password);
    return credentials;
}

std::string plainOf(const FkMessageBase& credentials) {
    return openPassword(credentials.getpstringobjectByRef(Credentials::password).value);
}

class CredentialReplacementTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        oldCredentials = account("svc", {sealPassword("old-pw"), 5});
        newCredentials = account("svc2", {"new-pw", 1});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    struct Walk {
        int result;
        bool changed;
        std::set<unsigned long> fieldIds;
    };
    Walk walk(FkMessageBase& message, Common::UserPassword& replacement) {
        Walk outcome{0, false, {}};
        const _ClassDef* classDef = XMLDecoder::GetClassDef(message);
        outcome.result = manager.changeCredentials(&oldCredentials, &replacement, message, classDef, outcome.changed,
                                                   outcome.fieldIds, 0);
        return outcome;
    }

    static unsigned long fieldIdOf(const FkMessageBase& owner, const FkField& field) {
        return (static_cast<unsigned long>(owner.getTagID()) << 32) | static_cast<unsigned long>(field.num);
    }

    WholeApp whole;

    SecurityCredentialsHandlers& manager = SecurityCredentialsHandlers::of(whole.app());
    Common::UserPassword oldCredentials, newCredentials;
};

TEST_F(CredentialReplacementTest, TheWalkReplacesMatchesAtTheTopAndNestedAndNamesTheirFields) {
    const Common::UserPassword stored = account("svc", {sealPassword("old-pw"), 5});
    Common::UserPassword replacement = account("svc2", {sealPassword("new-pw"), 5});
    TMMsg::RestoreDestination destination;
    TMMsg::VMWAdvancedRestoreOptions vmOptions;
    const unsigned long impersonationId = fieldIdOf(destination, TMMsg::RestoreDestinationFields::impersonation);
    const unsigned long guestId = fieldIdOf(vmOptions, TMMsg::VMWAdvancedRestoreOptionsFields::guestCredentials);

    // The options that hold `credentials` in the destination and in every VM entry.
    auto jobOption = [](const Common::UserPassword& atDestination, std::vector<Common::UserPassword> guests) {
        TMMsg::JobOption options;
        auto* restore = options.getObjectAccessor<TMMsg::RestoreOption>(true, Job::restoreOptions);
        restore->getObjectAccessor<TMMsg::RestoreDestination>(true, Restore::destination)
            ->setObjectAccessor(TMMsg::RestoreDestinationFields::impersonation, atDestination);
        std::vector<TMMsg::VMWAdvancedRestoreOptions> entries(guests.size());
        for (size_t k = 0; k < guests.size(); ++k)
            entries[k].setObjectAccessor(TMMsg::VMWAdvancedRestoreOptionsFields::guestCredentials, guests[k]);
        restore->getObjectAccessor<TMMsg::VirtualServerRestoreOption>(true, Restore::virtualServerRstOption)
            ->getObjectAccessor<TMMsg::DiskLevelVMRestoreOption>(
                true, TMMsg::VirtualServerRestoreOptionFields::diskLevelVMRestoreOption)
            ->setlistobject(TMMsg::DiskLevelVMRestoreOptionFields::advancedRestoreOptions, entries);
        return options;
    };
    const Common::UserPassword otherPassword = account("svc", {sealPassword("other-pw"), 5});
    const Common::UserPassword otherUser = account("svc-b", {sealPassword("old-pw"), 5});
    const Common::UserPassword otherCase = account("SVC", {"old-pw", 1});
    const Common::UserPassword plainMatch = account("svc", {"old-pw", 1});

    struct Case {
        const char* what;
        FkMessageBase message;
        bool changed;
        std::set<unsigned long> fieldIds;
    };
    Case cases[] = {
        {"a credential at the top adds no identifier", stored, true, {}},
        {"a plain stored password matches", plainMatch, true, {}},
        {"another password", otherPassword, false, {}},
        {"another user", otherUser, false, {}},
        {"a user name of another case", otherCase, false, {}},
        {"nested in an object field", jobOption(stored, {}), true, {impersonationId}},
        {"in list elements: one identifier for several matches",
         jobOption(otherUser, {stored, otherPassword, stored}),
         true,
         {guestId}},
        {"both fields", jobOption(stored, {stored}), true, {impersonationId, guestId}},
        {"near misses only", jobOption(otherPassword, {otherUser, otherCase}), false, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = c.message.getSerializedXMLString();
        Walk outcome = walk(c.message, replacement);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.fieldIds, c.fieldIds);
        if (!c.changed) {
            EXPECT_EQ(c.message.getSerializedXMLString(), before);
        }
    }

    // The replaced record takes the new user name and stored password, and keeps its other fields.
    Common::UserPassword withDomain = stored;
    withDomain.setstring(Credentials::domainName, "corp");
    ASSERT_TRUE(walk(withDomain, replacement).changed);
    EXPECT_EQ(withDomain.getstring(Credentials::userName), "svc2");
    EXPECT_EQ(withDomain.getpstringobjectByRef(Credentials::password),
              replacement.getpstringobjectByRef(Credentials::password));
    EXPECT_EQ(withDomain.getstring(Credentials::domainName), "corp");
}

TEST_F(CredentialReplacementTest, AMessageWithoutDefinitionFailsInAnObjectFieldAndIsSkippedInAList) {
    const FkMessageBase unknown(250, 7);
    TMMsg::JobOption inField;
    inField.getObjectAccessor(true, Job::restoreOptions)->setObjectAccessor(unknown, 2, 2);
    // The destination field holds a message of an unknown class.
    EXPECT_EQ(walk(inField, newCredentials).result, 1);

    VirtualServer::VMSubClientEntity inList;
    const Common::UserPassword stored = account("svc", {sealPassword("old-pw"), 5});
    VirtualServer::VMSubClientEntity child;
    child.setObjectAccessor(Vm::credentials, stored);
    std::vector<FkMessageBase> children = {unknown, child};
    *inList.getlistobject(Vm::children.pos, Vm::children.num, 0, 0, true) = children;
    Walk outcome = walk(inList, newCredentials);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.changed);

    const _ClassDef* none = nullptr;
    bool changed = false;
    std::set<unsigned long> ids;
    EXPECT_EQ(manager.changeCredentials(&oldCredentials, &newCredentials, inList, none, changed, ids, 0), 1);
}

TEST_F(CredentialReplacementTest, DecryptPasswordOpensStoredFormsOnly) {
    std::string plain = "kept";
    EXPECT_FALSE(manager.DecryptPassword("", plain));
    EXPECT_EQ(plain, "kept");
    EXPECT_FALSE(manager.DecryptPassword("2forged", plain));
    EXPECT_EQ(plain, "kept");
    ASSERT_TRUE(manager.DecryptPassword(sealPassword("s3cret"), plain));
    EXPECT_EQ(plain, "s3cret");
}

class StoredOptionsTest : public CredentialReplacementTest {
protected:
    void SetUp() override {
        CredentialReplacementTest::SetUp();
        const Common::UserPassword stored = account("svc", {sealPassword("old-pw"), 5});
        const Common::UserPassword other = account("svc", {sealPassword("other-pw"), 5});
        matching = jobOptionWith(stored).getSerializedXMLString();
        unrelated = jobOptionWith(other).getSerializedXMLString();
        sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (1, 'nightly', 0)");
        sql("INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (5, 'full', 1), (6, 'incr', 1), "
            "(7, 'orphan', 99)");
        sql("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (5, ?1), (6, ?2), (7, ?1), (8, NULL)",
            {DbValue(matching), DbValue(unrelated)});

        VirtualServer::VMSubClientEntity content;
        VirtualServer::VMSubClientEntity rule, otherRule;
        rule.setint64(Vm::allOrAnyChildren, 1);
        rule.setObjectAccessor(Vm::credentials, stored);
        otherRule.setint64(Vm::allOrAnyChildren, 1);
        otherRule.setObjectAccessor(Vm::credentials, other);
        content.setlistobject(Vm::children, std::vector<VirtualServer::VMSubClientEntity>{rule, otherRule});
        dynamicContent = content.getSerializedXMLString();
        sql("INSERT INTO APP_Application (id, clientId) VALUES (30, 1), (31, 1), (32, 1)");
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(30, 'Virtual Server Dyanimc Content', ?1, 0), (31, 'Virtual Server Dyanimc Content', ?1, 77), "
            "(32, 'Virtual Server Dyanimc Content', NULL, 0)",
            {DbValue(dynamicContent)});
    }

    static TMMsg::JobOption jobOptionWith(const Common::UserPassword& credentials) {
        TMMsg::JobOption options;
        options.getObjectAccessor<TMMsg::RestoreOption>(true, Job::restoreOptions)
            ->getObjectAccessor<TMMsg::RestoreDestination>(true, Restore::destination)
            ->setObjectAccessor(TMMsg::RestoreDestinationFields::impersonation, credentials);
        return options;
    }

    // One run of the updaters in a transaction of their own, with the audit,
    // the two flags and the answer text they share.
    struct Update {
        DBtran tran;
        int started = tran.startTran();
        EvGuiAudit audit{&tran};
        bool changed = false, audited = false;
        std::string xml;
    };
    long tasks(Update& u) {
        return manager.updateTasksCredentials(&oldCredentials, &newCredentials, &u.tran, u.xml, u.changed, u.audit,
                                              u.audited);
    }
    long contents(Update& u) {
        return manager.updateVMDynamicContentCredentials(&oldCredentials, &newCredentials, &u.tran, u.xml, u.changed,
                                                         u.audit, u.audited);
    }

    std::string matching, unrelated, dynamicContent;
};

TEST_F(StoredOptionsTest, TheJobOptionsThatHoldTheCredentialAreRewrittenAndAudited) {
    Update u;
    ASSERT_EQ(u.started, 0);
    ASSERT_EQ(tasks(u), 0);
    ASSERT_EQ(u.tran.commitTran(), 0);
    EXPECT_TRUE(u.changed);
    EXPECT_TRUE(u.audited);

    for (int subTask : {5, 7}) {
        TMMsg::JobOption options;
        ASSERT_EQ(options.unserialize(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions WHERE subTaskId = " +
                                                std::to_string(subTask))),
                  0);
        const FkMessageBase* credentials =
            options.getObjectAccessor(true, Job::restoreOptions)
                ->getObjectAccessor(true, Restore::destination)
                ->getObjectAccessor(true, TMMsg::RestoreDestinationFields::impersonation);
        EXPECT_EQ(credentials->getstring(Credentials::userName), "svc2");
        // The new password given in clear is stored sealed.
        EXPECT_EQ(credentials->getpstringobjectByRef(Credentials::password).encryptionType, 5);
        EXPECT_EQ(plainOf(*credentials), "new-pw");
    }
    EXPECT_EQ(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions WHERE subTaskId = 6"), unrelated);
    EXPECT_EQ(queryText("SELECT ifnull(xmlValue, 'NULL') FROM TM_SubTaskXMLOptions WHERE subTaskId = 8"), "NULL");

    // Sub-task 5 is named; sub-task 7 has no task, so its names are empty and it adds no line.
    std::vector<std::pair<int, std::string>> lines;
    for (const EvGuiParam& param : u.audit.params())
        lines.emplace_back(param.m_container.GetMessageID(), param.m_container.render());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, Msg::AuditTaskName);
    EXPECT_NE(lines[0].second.find("nightly"), std::string::npos);
    EXPECT_EQ(lines[1].first, Msg::AuditSubtaskName);
    EXPECT_NE(lines[1].second.find("full"), std::string::npos);
    EXPECT_EQ(lines[2].first, Msg::AuditCredentialsChangedInField);
    EXPECT_NE(lines[2].second.find(std::to_string(
                  fieldIdOf(TMMsg::RestoreDestination(), TMMsg::RestoreDestinationFields::impersonation))),
              std::string::npos);
}

TEST_F(StoredOptionsTest, TheDynamicContentOfCurrentRowsIsRewrittenAndUnchangedRulesKeepTheirStoredForm) {
    Update u;
    ASSERT_EQ(u.started, 0);
    ASSERT_EQ(contents(u), 0);
    ASSERT_EQ(u.tran.commitTran(), 0);
    EXPECT_TRUE(u.changed);
    EXPECT_TRUE(u.audited);
    EXPECT_EQ(u.audit.numParam(), 1u);

    VirtualServer::VMSubClientEntity content;
    ASSERT_EQ(content.unserialize(queryText("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 30")), 0);
    auto* rules = content.getlistobject<VirtualServer::VMSubClientEntity>(Vm::children, false);
    ASSERT_TRUE(rules && rules->size() == 2);
    const FkMessageBase* replaced = (*rules)[0].getObjectAccessor(true, Vm::credentials);
    const FkMessageBase* kept = (*rules)[1].getObjectAccessor(true, Vm::credentials);
    EXPECT_EQ(replaced->getstring(Credentials::userName), "svc2");
    EXPECT_EQ(plainOf(*replaced), "new-pw");
    EXPECT_EQ(kept->getpstringobjectByRef(Credentials::password).encryptionType, 5);
    EXPECT_EQ(plainOf(*kept), "other-pw");
    EXPECT_EQ(content.getSerializedXMLString().find("other-pw"), std::string::npos);
    EXPECT_EQ(queryText("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 31"), dynamicContent);
}

TEST_F(StoredOptionsTest, NothingToReplaceChangesNoRowAndSetsNoFlag) {
    const Common::UserPassword nobody = account("nobody", {"x", 1});
    oldCredentials = nobody;
    Update u;
    ASSERT_EQ(u.started, 0);
    EXPECT_EQ(tasks(u), 0);
    EXPECT_EQ(contents(u), 0);
    ASSERT_EQ(u.tran.commitTran(), 0);
    EXPECT_FALSE(u.changed);
    EXPECT_FALSE(u.audited);
    EXPECT_EQ(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions WHERE subTaskId = 5"), matching);
    EXPECT_EQ(queryText("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 30"), dynamicContent);
}

TEST_F(StoredOptionsTest, AStoredDocumentThatDoesNotDecodeEndsTheUpdate) {
    sql("UPDATE TM_SubTaskXMLOptions SET xmlValue = '<Other_Root/>' WHERE subTaskId = 6");
    Update u;
    ASSERT_EQ(u.started, 0);
    EXPECT_NE(tasks(u), 0);
}

// Three hundred sub-tasks and subclients more, every seventh holding the old
// credential (some without a task, a deleted one, without options, with
// rules of several credentials, superseded content rows): the stored
// credentials after both updaters and the audit lines are the ones the
// updaters left when they read each document on its own (their digest;
// sealed passwords vary, so they are compared opened).
TEST_F(StoredOptionsTest, ASeededReplacementChangesAndAuditsAsBefore) {
    const Common::UserPassword stored = account("svc", {sealPassword("old-pw"), 5});
    const Common::UserPassword other = account("svc", {sealPassword("other-pw"), 5});
    sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (2, 'weekly', 1), (3, 'monthly <&>', 0)");
    for (int id = 100; id < 400; ++id) {
        const Common::UserPassword& credentials = id % 7 == 0 ? stored : other;
        sql("INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (?1, ?2, ?3)",
            {id, id % 11 == 0 ? std::string() : "sub" + std::to_string(id), 1 + id % 4});
        if (id % 13 != 0)
            sql("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (?1, ?2)",
                {id, jobOptionWith(credentials).getSerializedXMLString()});
        VirtualServer::VMSubClientEntity content;
        std::vector<VirtualServer::VMSubClientEntity> rules;
        for (int r = 0; r < 1 + id % 3; ++r) {
            VirtualServer::VMSubClientEntity rule;
            rule.setint64(Vm::allOrAnyChildren, r);
            rule.setObjectAccessor(Vm::credentials, (id + r) % 7 == 0 ? stored : other);
            rules.push_back(rule);
        }
        content.setlistobject(Vm::children, rules);
        sql("INSERT INTO APP_Application (id, clientId) VALUES (?1, 1)", {id});
        if (id % 17 != 0)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) VALUES "
                "(?1, 'Virtual Server Dyanimc Content', ?2, ?3)",
                {id, content.getSerializedXMLString(), id % 19 == 0 ? 5 : 0});
    }
    Update u;
    ASSERT_EQ(u.started, 0);
    ASSERT_EQ(tasks(u), 0);
    ASSERT_EQ(contents(u), 0);
    ASSERT_EQ(u.tran.commitTran(), 0);
    EXPECT_TRUE(u.changed);
    EXPECT_TRUE(u.audited);

    // Every stored credential opened, document by document, then the audit lines.
    std::string outcome;
    const auto describe = [&](const FkMessageBase& credentials) {
        outcome += " " + credentials.getstring(Credentials::userName) + ":" + plainOf(credentials);
    };
    std::vector<DbRow> rows;
    std::string error;
    ASSERT_EQ(dbQuery(nullptr,
                      "SELECT subTaskId, xmlValue FROM TM_SubTaskXMLOptions WHERE xmlValue IS NOT NULL "
                      "ORDER BY subTaskId",
                      {}, &rows, &error),
              0)
        << error;
    for (const DbRow& row : rows) {
        TMMsg::JobOption options;
        ASSERT_EQ(options.unserialize(row[1].asText()), 0);
        outcome += "\ntask " + row[0].asText();
        describe(*options.getObjectAccessor(true, Job::restoreOptions)
                      ->getObjectAccessor(true, Restore::destination)
                      ->getObjectAccessor(true, TMMsg::RestoreDestinationFields::impersonation));
    }
    ASSERT_EQ(dbQuery(nullptr,
                      "SELECT componentNameId, modified, attrVal FROM APP_SubClientProp WHERE attrVal IS NOT "
                      "NULL ORDER BY id",
                      {}, &rows, &error),
              0)
        << error;
    for (const DbRow& row : rows) {
        VirtualServer::VMSubClientEntity content;
        ASSERT_EQ(content.unserialize(row[2].asText()), 0);
        outcome += "\ncontent " + row[0].asText() + "/" + row[1].asText();
        if (auto* rules = content.getlistobject<VirtualServer::VMSubClientEntity>(Vm::children, false))
            for (auto& rule : *rules) describe(*rule.getObjectAccessor(true, Vm::credentials));
    }
    for (const EvGuiParam& param : u.audit.params())
        outcome += "\naudit " + std::to_string(param.m_container.GetMessageID()) + " " + param.m_container.render();
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(outcome)), "a49dc438c8c9aff0210b64238eaad950d33104947eb1e7a7e7618008313fff0d")
        << outcome.substr(0, 2000);
}

}  // namespace credential_replacement_test
