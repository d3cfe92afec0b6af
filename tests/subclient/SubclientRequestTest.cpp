/*
 * Drives EvSubClient directly, setting its members by hand rather than sending a message, and
 * checks the text it joins, the answer it holds back, the audit records it writes and the
 * configuration slots it fills. The audit and slot tests first give the object an identity through
 * resolve(), then set the flags and buffers that say what a request gave, then call the method
 * under test. Audits are read back from the EvGuiAudits table or from the recorded text, measured
 * afresh for each case. The last test goes the other way and sends whole item lists through the
 * dispatcher, to see which reach the subclient editor.
 */
#include "catalogue/items/SubclientEdit.h"
#include "platform/event/EvGuiAudit.h"
#include "subclient/EvSubClient.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace subclient_request_test {

// The cases lean on rows the base fixture provides. In the expected records docs, kWeekly, kClient
// and kAdmin appear as docs, weekly, alpha and user 1.
class SubclientRequestTest : public SubclientEditFixture {
protected:
    // A request object whose identity names `subclient`.
    void resolve(EvSubClient& sc, uint32_t subclient) {
        AppIdInfo info;
        info.halvornId = 2;
        info.subclientId = subclient;
        sc.m_appId.setAppIdInfo(info);
        // A failed ASSERT leaves only resolve(), not the test that called it: the failure is
        // reported and the caller runs on with an object that has no resolved identity.
        ASSERT_EQ(sc.m_appId.getApplicationId(), 0);
    }
};

TEST(SubclientRequest, JoinsTextsWithASemicolonAndTwoBlanks) {
    struct Case {
        std::list<const char*> texts;
        std::string joined;
    };
    // The separator goes between neighbours and not after the last text. An empty text still holds
    // its place, so x, an empty text and z give x, two separators in a row, then z. An empty list
    // gives an empty string.
    const Case cases[] = {{{"a", "b"}, "a;  b"}, {{"a"}, "a"}, {{}, ""}, {{"x", "", "z"}, "x;  ;  z"}};
    for (const Case& c : cases) {
        // Starts non-empty, so the empty list passes only if listToString replaces the old
        // contents instead of appending to them.
        std::string out = "stale";
        EvSubClient::listToString(c.texts, out);
        EXPECT_EQ(out, c.joined);
    }
}

TEST_F(SubclientRequestTest, SendsItsPendingTextOnceAndOnlyWhenAsked) {
    Envelope env;
    EvSubClient sc;
    const Reply reply = env.run([&](MessageInfo* info) {
        EXPECT_FALSE(sc.checkToSendResponse(false, 41, info->socket)) << "nothing pending";
        // Writing into the buffer that returnResponse() hands out is what makes a text pending; no
        // separate call marks it. The size limit keeps the text within the buffer and terminated.
        std::snprintf(sc.returnResponse(), EvSubClient::kResponseSize, "%s", "refused");
        // With true the call sends nothing and leaves the text in place, which the next two checks
        // prove: getErrorMsg() still reads it, and a call with false can still send it.
        EXPECT_FALSE(sc.checkToSendResponse(true, 41, info->socket)) << "the handler has answered";
        EXPECT_STREQ(sc.getErrorMsg(), "refused");
        EXPECT_TRUE(sc.checkToSendResponse(false, 41, info->socket));
        // Sending used the text up, so a second call has nothing left to send and the peer gets
        // one reply, not two.
        EXPECT_FALSE(sc.checkToSendResponse(false, 41, info->socket));
    });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "refused");
}

TEST_F(SubclientRequestTest, AuditsTheEntityExceptAReservedNameOfItsAgent) {
    struct Case {
        uint32_t operation, appType;
        std::string name;
        bool spDatabase;
        bool written;
    };
    // Nine cases, of which four are written. Whether a reserved name is skipped depends on name
    // and agent type together: KZ_DO_NOT_BACKUP is skipped for type 6 but written for type 1. For
    // type 78 the m_isSPDB flag decides. The last case repeats the first with operation 3 instead
    // of 1 and is written, so the same name and type are not skipped for that operation.
    const Case cases[] = {
        {1, 6, KZ_DO_NOT_BACKUP, false, false},          {1, 1, KZ_DO_NOT_BACKUP, false, true},
        {1, 78, KZ_DO_NOT_BACKUP, true, false},          {1, 78, KZ_DO_NOT_BACKUP, false, true},
        {1, 90, KZ_DO_NOT_MIGRATE, false, false},        {1, 82, KZ_DO_NOT_MIGRATE, false, true},
        {1, 105, KZ_DO_NOT_CONTENT_INDEX, false, false}, {1, 67, KZ_DO_NOT_ARCHIVE, false, false},
        {3, 6, KZ_DO_NOT_BACKUP, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.appType));
        // Taken before each call because rows pile up over the loop; the difference tells whether
        // this one case wrote its record.
        const long long before = number("SELECT COUNT(*) FROM EvGuiAudits");
        EvSubClient sc;
        resolve(sc, docs);
        sc.m_operation = c.operation;
        sc.m_appType = c.appType;
        sc.m_clientId = kClient;
        // Marks the name as given by the request, so the reserved name in the buffer counts
        // although the identity resolves to the docs row.
        sc.m_gotSubclientName = true;
        sc.m_isSPDB = c.spDatabase;
        std::snprintf(sc.m_subclientName.data(), sc.m_subclientName.size(), "%s", c.name.c_str());
        sc.EvSubClientAudit(kAdmin, 0x5400005C);
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits") - before, c.written ? 1 : 0);
    }
    EvSubClient none;
    none.EvSubClientAudit(kAdmin, 0);
    // Four is the sum of the written cases above, so the bare object added nothing. The count is
    // absolute, so it also relies on the table being empty when the test starts.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 4) << "operation 0 writes nothing";
}

// The record names each level of the entity, by its stored name where the
// request gives an id and by the request's name otherwise, and the new name.
TEST_F(SubclientRequestTest, TheAuditRecordNamesEachLevelOfTheEntity) {
    // The two instance members have defaults, so cases that leave them out get 0 and nullptr and
    // run as the file system agent.
    struct Case {
        const char* what;
        const char *backupSetName, *subclientName, *newName;  // nullptr: by id, or none
        std::vector<std::string> record;
        // An agent of instances: the instance by id (not the default one), or by name.
        uint32_t instance = 0;
        const char* instanceName = nullptr;
    };
    constexpr uint32_t kOracle = 22, kProduction = 7;
    // An existing row of that type is kept, so the insert is harmless if the type is already
    // there. The expected records need the name Oracle for it.
    sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (?1, 'Oracle')", {kOracle});
    seedInstance(kProduction, "PROD");
    // The operation passed to EvSubClientAudit, 0x54000060, opens this line, followed by the user
    // and by the entity as type 7 and the id of docs.
    const std::string entity = "54000060 user 1 entity 7:" + std::to_string(docs);
    const Case cases[] = {
        {"by ids",
         nullptr,
         nullptr,
         nullptr,
         {entity, "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Windows File System)",
          "  550000D0 0 0 0x550000D0 (weekly)", "  550000D3 0 0 0x550000D3 (docs)"}},
        {"by names, renamed",
         "nightly",
         "fresh",
         "renamed",
         {entity, "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Windows File System)",
          "  550000D0 0 0 0x550000D0 (nightly)", "  550000D3 0 0 0x550000D3 (fresh)",
          "  550000D4 0 0 0x550000D4 (renamed)"}},
        {"an instance by id",
         nullptr,
         nullptr,
         nullptr,
         {entity, "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Oracle)",
          "  550000CF 0 0 0x550000CF (PROD)", "  550000D0 0 0 0x550000D0 (weekly)", "  550000D3 0 0 0x550000D3 (docs)"},
         kProduction},
        {"an instance by name",
         nullptr,
         nullptr,
         nullptr,
         {entity, "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Oracle)",
          "  550000CF 0 0 0x550000CF (TEST)", "  550000D0 0 0 0x550000D0 (weekly)", "  550000D3 0 0 0x550000D3 (docs)"},
         0,
         "TEST"},
        {"the default instance, by neither",
         nullptr,
         nullptr,
         nullptr,
         {entity, "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Oracle)",
          "  550000D0 0 0 0x550000D0 (weekly)", "  550000D3 0 0 0x550000D3 (docs)"},
         KZ_DEFAULT_INSTANCE_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what earlier cases recorded, since recordedAudits() is compared with the record
        // of this case alone.
        forgetRecords();
        EvSubClient sc;
        resolve(sc, docs);
        sc.m_operation = 2;
        sc.m_clientId = kClient;
        // The || binds tighter than the ?:, so either an instance id or an instance name selects
        // Oracle. The default instance id also counts as given here, yet its expected record has
        // no 550000CF level.
        sc.m_appType = c.instance || c.instanceName ? kOracle : kFileSystem;
        sc.m_backupSetId = kWeekly;
        sc.m_subclientId = docs;
        sc.m_gotInstance = c.instance != 0;
        sc.m_instanceId = c.instance;
        if (c.instanceName) {
            sc.m_gotInstanceName = true;
            std::snprintf(sc.m_instanceName.data(), sc.m_instanceName.size(), "%s", c.instanceName);
        }
        // The ids are set in every case; these flags decide whether they count. In the renamed
        // case m_backupSetId still holds kWeekly, but with the id flag off and the name flag on
        // the record says nightly, not weekly.
        sc.m_gotBackupSetId = c.backupSetName == nullptr;
        sc.m_gotSubclientId = c.subclientName == nullptr;
        if (c.backupSetName) {
            sc.m_gotBackupSetName = true;
            std::snprintf(sc.m_backupSetName.data(), sc.m_backupSetName.size(), "%s", c.backupSetName);
        }
        if (c.subclientName) {
            sc.m_gotSubclientName = true;
            std::snprintf(sc.m_subclientName.data(), sc.m_subclientName.size(), "%s", c.subclientName);
        }
        if (c.newName) {
            sc.m_gotNewName = true;
            // The new name starts four bytes into its buffer, and the limit shrinks by the same
            // four so the write stays inside. The first four bytes are left as they were.
            std::snprintf(sc.m_newName.data() + 4, sc.m_newName.size() - 4, "%s", c.newName);
        }
        sc.EvSubClientAudit(kAdmin, 0x54000060);
        EXPECT_EQ(recordedAudits(), c.record);
    }
}

TEST_F(SubclientRequestTest, EachAgentTypeFindsItsConfigurationSlot) {
    EvSubClient sc;
    resolve(sc, docs);
    // With set 0 a policy has no slot to return, yet initialising it still reports success; type
    // 603 has no slot either but reports failure. A true result from init therefore does not by
    // itself mean that a lookup will find an object.
    EXPECT_EQ(sc.returnSubclientConfByApptype(1030, 0), nullptr);
    EXPECT_TRUE(sc.initSubclientConfByApptype(1030, 0));
    EXPECT_EQ(sc.returnSubclientConfByApptype(603, kWeekly), nullptr);
    EXPECT_FALSE(sc.initSubclientConfByApptype(603, kWeekly));
    for (uint32_t srm : {600u, 602u, 604u, 607u}) {
        ASSERT_TRUE(sc.initSubclientConfByApptype(srm, kWeekly)) << srm;
        EXPECT_NE(sc.returnSubclientConfByApptype(srm, kWeekly), nullptr) << srm;
    }

    ASSERT_TRUE(sc.initSubclientConfByApptype(41, kWeekly));
    SubclientConf* own = sc.returnSubclientConfByApptype(41, kWeekly);
    ASSERT_NE(own, nullptr);
    // The same pointer is expected for both types, not merely an equal object, so a change made
    // through one is seen through the other.
    EXPECT_EQ(sc.returnSubclientConfByApptype(33, kWeekly), own) << "type 41 fills the Windows slot too";

    ASSERT_TRUE(sc.initSubclientConfByApptype(106, kWeekly));
    ASSERT_TRUE(sc.updateSubclientConfByApptype(106, kWeekly));
    EXPECT_NE(sc.returnSubclientConfByApptype(106, kWeekly), nullptr) << "the virtual-server slot keeps its object";
    ASSERT_TRUE(sc.initSubclientConfByApptype(1, kWeekly));
    ASSERT_TRUE(sc.updateSubclientConfByApptype(1, kWeekly));
    // After the same init and update, type 106 still has its object while type 1 has none. A
    // pointer taken before updateSubclientConfByApptype may thus no longer be what the slot holds.
    EXPECT_EQ(sc.returnSubclientConfByApptype(1, kWeekly), nullptr) << "emptied until the next lookup";

    // A subclient policy is configured as a file system of its agent kind.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, 'Subclient Policy Agent Type', 7, '2', 0)",
        {kWeekly});
    // Needs the property row inserted just above. The policy type 1030 then resolves to the slot
    // of type 11, and both lookups return one pointer.
    ASSERT_TRUE(sc.initSubclientConfByApptype(1030, kWeekly));
    EXPECT_NE(sc.returnSubclientConfByApptype(11, kWeekly), nullptr);
    EXPECT_EQ(sc.returnSubclientConfByApptype(1030, kWeekly), sc.returnSubclientConfByApptype(11, kWeekly));
}

TEST_F(SubclientRequestTest, TheDispatcherLogsWhatItDoesNotRouteAndGoesOn) {
    RequestItems nothing;
    nothing.u32(itemId(Item::PropertyRequest), 8005).u32(4242, 1);
    // whole() returns the answer together with a text of everything that happened, so the
    // comparison also shows that no reply, row or record came of the two items. Each item is
    // logged, so the first did not stop the second.
    auto [answer, outcome] = whole([&] { return send(nothing); });
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::onMsgGUIDataClient: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgGUIDataClient: Has received an unprocessed element type [4242-UNKNOWN_ITEM]
)");
    EXPECT_FALSE(edited(answer));
    EXPECT_TRUE(answer.reply.empty());
    for (uint32_t code : {8004u, 9009u}) {
        RequestItems items;
        // The unknown item 4242 goes first on purpose of order: the items after it must still be
        // read for the edit to be routed.
        items.u32(4242, 1)
            .u32(itemId(Item::PropertyRequest), code)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientHalvorn), 2);
        answer = send(items);
        EXPECT_TRUE(edited(answer)) << "sub-code " << code << " routes to the editor";
        EXPECT_EQ(answer.reply.status(), 1u);
    }
}

}  // namespace subclient_request_test
