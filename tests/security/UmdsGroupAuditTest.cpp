/*
 * Checks how EvAppUMDS writes an external group's properties as XML and how the audit record of a
 * group operation uses that text. The fixture puts a provider, an external group and two local
 * groups straight into the tables, so neither a directory nor a request takes part. The properties
 * are read in part, whole, through failing tables and for ids that have none. The last test then
 * passes such a text in as the state before an operation and compares the recorded lines.
 */
#include "catalogue/messages/Security.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "security/EvAppUMDS.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace umds_group_audit_test {

namespace S = EVGui::UMDSLocalGroupsForExternalGroupFields;

// Provider 4 CORP; group 20 Sales of CORP with local groups 30 and 31
// associated, 30 "Laptop users" and 31 "Staff" local.
class UmdsGroupAudit : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (4, 'CORP', 2, 1)");
        sql("INSERT INTO UMGroups (id, name, umdsProviderId, email, GUID) VALUES (20, 'Sales', 4, 's@corp', 'G-20'), "
            "(30, 'Laptop users', 0, '', ''), (31, 'Staff', 0, '', '')");
        // The associations go in as 31, then 30, while the tests expect 30 first, so the order of
        // the local groups in the answer is not that of insertion.
        sql("INSERT INTO UMDSLocalGroupExternalGroups (externalGroupId, localGroupId) VALUES (20, 31), (20, 30)");
    }

    EvAppUMDS umds;
};

TEST_F(UmdsGroupAudit, PropertiesOfAnExternalGroup) {
    std::string xml;
    ASSERT_EQ(umds.getUMDSUserGroupPropertiesForAudit(20, xml, nullptr), 0);
    EVGui::UMDSLocalGroupsForExternalGroup properties;
    ASSERT_EQ(properties.unserialize(xml), 0) << xml;
    EXPECT_EQ(properties.getstring(S::email), "s@corp");
    EXPECT_EQ(properties.getstring(S::guid), "G-20");
    const auto* locals = properties.getlistobject<KzEntities::UserGroupEntity>(S::localGroups, false);
    ASSERT_TRUE(locals);
    ASSERT_EQ(locals->size(), 2u);
    EXPECT_EQ(locals->front().getint64(KzEntities::UserGroupEntityFields::userGroupId), 30);
}

// The properties whole, and a read that fails: its code, the text as it was.
TEST_F(UmdsGroupAudit, ThePropertiesWholeAndAFailedRead) {
    std::string xml;
    ASSERT_EQ(umds.getUMDSUserGroupPropertiesForAudit(20, xml, nullptr), 0);
    EXPECT_EQ(xmlLines(xml), R"(<EVGui_UMDSLocalGroupsForExternalGroup email="s@corp" guid="G-20">
  <externalGroup userGroupId="20" userGroupName="Sales" />
  <provider providerId="4" providerName="CORP" />
  <localGroups userGroupId="30" userGroupName="Laptop users" />
  <localGroups userGroupId="31" userGroupName="Staff" />
</EVGui_UMDSLocalGroupsForExternalGroup>
)");
    for (const char* table : {"UMGroups", "UMDSLocalGroupExternalGroups"}) {
        SCOPED_TRACE(table);
        std::string kept = "kept";
        long rc = 0;
        {
            // The block ends the fault before the checks and before the next table's turn.
            const FailingRead broken(table, FailingRead::kNoTable);
            rc = umds.getUMDSUserGroupPropertiesForAudit(20, kept, nullptr);
        }
        EXPECT_NE(rc, 0);
        EXPECT_EQ(kept, "kept");
    }
}

TEST_F(UmdsGroupAudit, NoPropertiesLeaveTheTextAsItWas) {
    // Group 30 is stored but has provider 0, and group 99 is not stored at all. Both answer 0, so
    // the return value alone does not tell a caller that there are properties.
    for (unsigned long id : {30ul, 99ul}) {
        std::string xml = "kept";
        EXPECT_EQ(umds.getUMDSUserGroupPropertiesForAudit(id, xml, nullptr), 0) << id;
        EXPECT_EQ(xml, "kept") << id;
    }
}

TEST_F(UmdsGroupAudit, OneRecordPerOperation) {
    struct Case {
        const char* name;
        long operation;
        std::string before;
        std::vector<std::string> record;
    };
    std::string current;
    umds.getUMDSUserGroupPropertiesForAudit(20, current, nullptr);
    // The group's name, then the difference of its properties, if any.
    const std::string kNamed = "  550000D6 0 0 External group [Sales]";
    // A difference line is expected only for operations 1 and 3, and only where the text before
    // and the current one differ. Operations 2 and 7 record the name alone.
    const std::vector<Case> cases{
        {"add against an empty text",
         1,
         "",
         {"54000129 user 0 entity 0:0", kNamed, "  0 0 0 [|" + current + "] 0x00000000"}},
        {"modify without a change", 3, current, {"5400012A user 0 entity 0:0", kNamed}},
        {"modify with a change",
         3,
         "<old/>",
         {"5400012A user 0 entity 0:0", kNamed, "  0 0 0 [<old/>|" + current + "] 0x00000000"}},
        {"delete", 2, "", {"5400004C user 0 entity 0:0", kNamed}},
        {"another operation", 7, "", {"5400004C user 0 entity 0:0", kNamed}}};
    for (const Case& c : cases) {
        // Without this the records of earlier cases would still be in the list that is compared.
        forgetRecords();
        umds.auditExternalGroupOperation(c.operation, 20, "Sales", c.before, nullptr);
        EXPECT_EQ(recordedAudits(), c.record) << c.name;
    }
}

}  // namespace umds_group_audit_test
