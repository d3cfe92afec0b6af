// What the user, group, role, directory-provider and security-procedure
// classes state: the tables' keys, serial positions, stored schemas and
// foreign-key maps; the procedures' headers, tags, inputs and results; the
// text forms and their reserves; the association record's copy and the
// records' heap texts.

#include "Db/Proc/sec_AssociatePseudoClient.h"
#include "Db/Proc/sec_BackWardCompatabilityForOwners.h"
#include "Db/Proc/sec_canAddClientToClientGroup.h"
#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "Db/Proc/sec_getCreateAsUserId.h"
#include "Db/Proc/sec_getCreatorForEntity.h"
#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "Db/Proc/sec_getOwnerPermissionsWrapper.h"
#include "Db/Proc/sec_getUserOrGroupNameForUserIdWrapper.h"
#include "Db/Proc/sec_getUsersEmailOfGroup.h"
#include "Db/Proc/sec_performCDUserAndGroupListOperation.h"
#include "Db/Proc/sec_populateCache_OneEntity.h"
#include "Db/Proc/sec_setClientGroupCreator.h"
#include "Db/Proc/sec_setCreatorForEntity.h"
#include "Db/Proc/sec_updateUserCredentials.h"
#include "Db/Tbl/UMDSProviders.h"
#include "Db/Tbl/UMDSgroups.h"
#include "Db/Tbl/UMGroupAssociation.h"
#include "Db/Tbl/UMGroups.h"
#include "Db/Tbl/UMRoles.h"
#include "Db/Tbl/UMUserandGroupEntityAssociation.h"
#include "Db/Tbl/UMUsers.h"
#include "platform/db/DBtran.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/db/TableFacts.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace security_object_facts_test {

TEST(SecurityObjectFacts, TablesStateKeysSerialPositionsSchemasAndForeignKeys) {
    struct Table {
        const char* name;
        TableFacts got;
        TableFacts want;
        const DbObjectDesc& desc;
        const char* revision;
    };
    const KeyMap none;
    const Table tables[] = {
        {"UMUsers",
         factsOf<UMUsers>(),
         {"id = ?", 1, 0, "id", 0, "id", "i|u1021|u|u1021|s801|u1021|i|i|i|i|i|b|i|s256|b|b|i|s513|s513|i|s801|i|",
          none},
         UMUsers_desc,
         "1.29.210.11"},
        {"UMGroups",
         factsOf<UMGroups>(),
         {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|u1021|u12289|i|s65|i|s511|i|", none},
         UMGroups_desc,
         "1.32.2.7"},
        {"UMRoles",
         factsOf<UMRoles>(),
         {"id = ?", 1, 0, "id", 0, "id", "i|i|u1021|u12289|i|i|i|i|b|b|s65|s|b|s513|", none},
         UMRoles_desc,
         "1.2.60.4"},
        {"UMGroupAssociation",
         factsOf<UMGroupAssociation>(),
         {"", 0, -1, "", -1, "", "i|i|i|i|i|i|i|i|i|i|", KeyMap{{"UMGroups", {{"groupId", "id"}}}}},
         UMGroupAssociation_desc,
         "1.11.304.1"},
        {"UMUserandGroupEntityAssociation",
         factsOf<UMUserandGroupEntityAssociation>(),
         {"", 0, -1, "", -1, "", "i|i|i|b|i|i|i|", none},
         UMUserandGroupEntityAssociation_desc,
         "1.3.34.1"},
        {"UMDSProviders",
         factsOf<UMDSProviders>(),
         {"id = ?", 1, 0, "id", 0, "id", "i|s511|s8001|s6145|s511|s801|s511|s801|i|i|i|b|s511|i|i|i|s65|i|i|b|i|i|",
          none},
         UMDSProviders_desc,
         "1.37.2.7"},
        // A key without a serial column: the library gets the empty key name.
        {"UMDSgroups",
         factsOf<UMDSgroups>(),
         {"id = ?", 1, -1, "", -1, "id", "i|i|i|s511|s6145|s511|b|i|", none},
         UMDSgroups_desc,
         "1.6.66.2"},
    };
    for (const Table& t : tables) {
        expectFacts(t.name, t.got, t.want);
        EXPECT_STREQ(t.desc.className, t.name);
        EXPECT_EQ(std::string(t.desc.headerPath), std::string("Db/Tbl/") + t.name);
        EXPECT_EQ(std::string(t.desc.label), std::string("Table ") + t.name);
        EXPECT_STREQ(t.desc.revision, t.revision);
    }
    EXPECT_EQ(UMUsers_desc.columnCount, 22);
    EXPECT_EQ(UMDSProviders_desc.columnCount, 22);
    EXPECT_EQ(sizeof UMGroups_t{}.description, 12289u);
    EXPECT_EQ(sizeof UMDSProviders_t{}.hostName, 8001u);
}

TEST(SecurityObjectFacts, EveryProcedureStatesItsParts) {
    struct Facts {
        const DbObjectDesc& desc;
        const char* dbName;
        int columns;
        const char* schema;
        const char* columnList;
        const char* tag;
        const char* params;
        const char* valuesFormat;
    };
    const Facts facts[] = {
        {Sec_setCreatorForEntity_desc, "sec_setCreatorForEntity", 2, "i|s|", "errorCodeOutput, errorStringOutput",
         "00d:0000000000000000", "iininiiiiiiiiiiiii", "%d,%d,N'%s',%d,N'%s',%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d"},
        {Sec_getCreatorForEntity_desc, "sec_getCreatorForEntity", 2, "i|i|",
         "creatorUserIdOutputSelect, creatorUserGroupIdOutputSelect", "00d:0000000000000000", "iiiiiiiiiiiii",
         "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d"},
        {Sec_getCreateAsUserId_desc, "sec_getCreateAsUserId", 1, "i|", "outputVariable", "00d:0000000000000000",
         "iiiiii", "%d,%d,%d,%d,%d,%d"},
        {Sec_getUserOrGroupNameForUserIdWrapper_desc, "sec_getUserOrGroupNameForUserIdWrapper", 3, "s501|i|i|",
         "createAsName, createAsId, isUser", "00d:0000000000000000", "i", "%d"},
        {Sec_setClientGroupCreator_desc, "sec_setClientGroupCreator", 0, "", "", "00d:0000000000000000", "ii", "%d,%d"},
        {Sec_BackWardCompatabilityForOwners_desc, "sec_BackWardCompatabilityForOwners", 2, "i|s1025|",
         "o_errorCode, o_errorString", "00d:0000000000000000", "siiiiiiis", "'%s',%d,%d,%d,%d,%d,%d,%d,'%s'"},
        {Sec_getOwnerPermissionsWrapper_desc, "sec_getOwnerPermissionsWrapper", 1, "i|", "permissionId",
         "00d:0000000000000000", "iii", "%d,%d,%d"},
        {Sec_deleteSecurityAssociationsForEntity_desc, "sec_deleteSecurityAssociationsForEntity", 0, "", "",
         "00d:0000000000000000", "iiiiiiiiii", "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d"},
        {Sec_AssociatePseudoClient_desc, "sec_AssociatePseudoClient", 2, "i|s65|", "errorCode, errorMsg",
         "00010008004800020000", "ii", "%d,%d"},
        {Sec_populateCache_OneEntity_desc, "sec_populateCache_OneEntity", 0, "", "", "00d:0000000000000000", "iiiiiiii",
         "%d,%d,%d,%d,%d,%d,%d,%d"},
        {Sec_updateUserCredentials_desc, "sec_updateUserCredentials", 0, "", "", "00010012003400010000", "ii", "%d,%d"},
        {Sec_getJovObjectsForUserWrapper_desc, "sec_getJovObjectsForUserWrapper", 5, "i|i|i|i|i|",
         "entityId1, entityId2, entityId3, entityId4, entityId5", "00d:0000000000000000", "iiii", "%d,%d,%d,%d"},
        {Sec_canAddClientToClientGroup_desc, "sec_canAddClientToClientGroup", 3, "i|i|s|",
         "errorCode, isSecurityCheckNeeded, errorMessage", "00010005003400060000", "iiisiiin",
         "%d,%d,%d,'%s',%d,%d,%d,N'%s'"},
        {Sec_getClientListDontHaveCap_desc, "sec_getClientListDontHaveCap", 2, "i|s|", "o_clientIdList, o_clientName",
         "00010007003400020000", "ibs", "%d,%lld,'%s'"},
        {Sec_getUsersEmailOfGroup_desc, "sec_getUsersEmailOfGroup", 1, "s511|", "userEmail", "00d:0000000000000000",
         "i", "%d"},
        {Sec_performCDUserAndGroupListOperation_desc, "sec_performCDUserAndGroupListOperation", 4, "i|s256|s511|s511|",
         "o_errorCode, o_errorStr, userName, groupName", "00d:0000000000000000", "iinni", "%d,%d,N'%s',N'%s',%d"},
    };
    for (const Facts& f : facts) {
        const DbObjectDesc& d = f.desc;
        const std::string name = d.className;
        EXPECT_STREQ(d.dbName, f.dbName) << name;
        EXPECT_EQ(name, std::string(1, 'S') + (f.dbName + 1));
        EXPECT_EQ(std::string(d.headerPath), std::string("Db/Proc/") + f.dbName);
        EXPECT_EQ(std::string(d.label), "Procedure " + name);
        EXPECT_EQ(d.headerType, 2) << name;
        EXPECT_EQ(d.columnCount, f.columns) << name;
        EXPECT_STREQ(d.schema, f.schema) << name;
        EXPECT_STREQ(d.columnList, f.columnList) << name;
        EXPECT_EQ(textOrNull(d.tag), textOrNull(f.tag)) << name;
        EXPECT_STREQ(d.paramKinds, f.params) << name;
        EXPECT_EQ(textOrNull(d.valuesFormat), textOrNull(f.valuesFormat)) << name;
        EXPECT_EQ(d.primaryKeyCount + d.foreignKeyCount, 0) << name;
        EXPECT_EQ(d.serialColumn, nullptr) << name;
    }
    // The tag fills the base's 21-character field; row descriptions take the class name.
    Sec_AssociatePseudoClient associate(nullptr);
    EXPECT_STREQ(associate.getTag(), "00010008004800020000");
    EXPECT_EQ(associate.getTableName(), "sec_AssociatePseudoClient");
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(associate.getRowDescription())->getTableName(),
              "Sec_AssociatePseudoClient");
    Sec_setClientGroupCreator creator(nullptr);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(creator.getRowDescription())->getStructDef(), "");
    EXPECT_TRUE(HasDataPtr<Sec_setClientGroupCreator>::value);
    EXPECT_FALSE(HasDataPtr<Sec_deleteSecurityAssociationsForEntity>::value);
    EXPECT_FALSE(HasDataPtr<Sec_populateCache_OneEntity>::value);
    EXPECT_FALSE(HasDataPtr<Sec_updateUserCredentials>::value);
}

TEST(SecurityObjectFacts, TextFormsDoubleQuotesAndReserveFromTheEscapedText) {
    const int minInt = std::numeric_limits<int>::min();
    const long long minInt64 = std::numeric_limits<long long>::min();
    struct Form {
        const char* name;
        ValuesForm got;
        std::string clause;
        unsigned long reserve;
    };
    const Form forms[] = {
        {"creator, two empty texts",
         valuesFormOf<Sec_setCreatorForEntity>(10, 1, "", 0, "", 3, 5, 4, 33, 5, 1, 6, 40, 7, 41, 0, 1, 0)(),
         "10,1,N'',0,N'',3,5,4,33,5,1,6,40,7,41,0,1,0", 251},
        {"creator, permission list",
         valuesFormOf<Sec_setCreatorForEntity>(10, 0, "31,107", 0, "", 173, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 10)(),
         "10,0,N'31,107',0,N'',173,9,0,0,0,0,0,0,0,0,0,1,10", 251 + 6},
        {"get creator", valuesFormOf<Sec_getCreatorForEntity>(0, 0, 1, 173, 9, 0, 0, 0, 0, 0, 0, 0, 0)(),
         "0,0,1,173,9,0,0,0,0,0,0,0,0", 194},
        {"create-as user", valuesFormOf<Sec_getCreateAsUserId>(0, 0, 77, 1, 1, 5)(), "0,0,77,1,1,5", 89},
        {"run-as name", valuesFormOf<Sec_getUserOrGroupNameForUserIdWrapper>(minInt)(), "-2147483648", 14},
        {"group creator", valuesFormOf<Sec_setClientGroupCreator>(10, 9)(), "10,9", 29},
        {"owners, quoted XML",
         valuesFormOf<Sec_BackWardCompatabilityForOwners>("<a b='c'/>", 10, 1, 2, 0, 1, 0, 0, "")(),
         "'<a b=''c''/>',10,1,2,0,1,0,0,''", 114 + 12},
        {"owner permissions", valuesFormOf<Sec_getOwnerPermissionsWrapper>(1, 2, 1)(), "1,2,1", 44},
        {"delete, ten numbers",
         valuesFormOf<Sec_deleteSecurityAssociationsForEntity>(3, minInt, 0, 0, 0, 0, 0, 0, 0, 0)(),
         "3,-2147483648,0,0,0,0,0,0,0,0", 149},
        {"delete, policy path",
         valuesFormOf<Sec_deleteSecurityAssociationsForEntity>(3, 2, 4, 1030, 5, 1, 6, 40, 0, 0)(),
         "3,2,4,1030,5,1,6,40,0,0", 149},
        {"pseudo client", valuesFormOf<Sec_AssociatePseudoClient>(10, 31)(), "10,31", 29},
        {"cache", valuesFormOf<Sec_populateCache_OneEntity>(10, 3, 31, 0, 0, 0, 0, 1)(), "10,3,31,0,0,0,0,1", 119},
        {"credentials", valuesFormOf<Sec_updateUserCredentials>(10, 1)(), "10,1", 29},
        {"objects", valuesFormOf<Sec_getJovObjectsForUserWrapper>(10, 3, 0, 1)(), "10,3,0,1", 59},
        {"membership", valuesFormOf<Sec_canAddClientToClientGroup>(10, 9, 0, "<x n='1'/>", 1, 0, 0, "")(),
         "10,9,0,'<x n=''1''/>',1,0,0,N''", 100 + 12},
        {"lacking, 64-bit mask", valuesFormOf<Sec_getClientListDontHaveCap>(10, 0x123456789ABCDEF0LL, "")(),
         "10,1311768467463790320,''", 46},
        {"lacking, most negative mask", valuesFormOf<Sec_getClientListDontHaveCap>(minInt, minInt64, "<l/>")(),
         "-2147483648,-9223372036854775808,'<l/>'", 46 + 4},
        {"group e-mail", valuesFormOf<Sec_getUsersEmailOfGroup>(5)(), "5", 14},
        {"custodians, quoted name", valuesFormOf<Sec_performCDUserAndGroupListOperation>(4, 1, "o'neil", "", 0)(),
         "4,1,N'o''neil',N'',0", 56 + 7},
    };
    for (const Form& f : forms) {
        EXPECT_EQ(f.got.clause, f.clause) << f.name;
        EXPECT_EQ(f.got.reserve, f.reserve) << f.name;
        EXPECT_LE(f.got.clause.size(), f.got.reserve) << f.name;
    }
}

TEST(SecurityObjectFacts, BoundInputsReachTheBodyWhole) {
    Probe<Sec_getClientListDontHaveCap> lacking(nullptr);
    lacking.setValues(10, 0x123456789ABCDEF0LL, "<l n='1'/>");
    ASSERT_EQ(lacking.bodyArgs().size(), 3u);
    EXPECT_EQ(lacking.bodyArgs()[1].asInt64(), 0x123456789ABCDEF0LL);
    EXPECT_EQ(lacking.bodyArgs()[2].asText(), "<l n='1'/>");
    EXPECT_EQ(lacking.getBoundFlag(), 1);
    Probe<Sec_performCDUserAndGroupListOperation> custodians(nullptr);
    custodians.setValues(4, 1, "o'neil", "", 0);
    EXPECT_EQ(custodians.bodyArgs()[2].asText(), "o'neil");
    EXPECT_EQ(custodians.bodyArgs()[3].asText(), "");
}

TEST(SecurityObjectFacts, AssociationRecordCopiesAllSevenFieldsWhole) {
    UMUserandGroupEntityAssociation_t owner;
    owner.capabilities = 0x1234567890ABLL;
    owner.entityType = 2009;
    owner.objectId = 31;
    owner.ownerUserId = 10;
    UMUserandGroupEntityAssociation table(nullptr);
    table.getDataPtr()->groupId = 99;
    table.setValues(&owner);
    const UMUserandGroupEntityAssociation_t& record = *table.getDataPtr();
    EXPECT_EQ(record.capabilities, 0x1234567890ABLL);
    EXPECT_EQ(record.groupId, 0);  // replaced, not merged
    EXPECT_EQ(record.entityType + record.objectId + record.ownerUserId, 2009 + 31 + 10);
    UMUserandGroupEntityAssociation_t second;
    second.userId = 7;
    table.setValues(&second);
    EXPECT_EQ(table.getDataPtr()->capabilities, 0);
    EXPECT_EQ(table.getDataPtr()->userId, 7);
    UMUserandGroupEntityAssociation_t assigned;
    assigned = owner;
    EXPECT_EQ(std::memcmp(&assigned, &owner, sizeof owner), 0);
}

TEST(SecurityObjectFacts, RecordsStartEmptyAndReleaseTheirHeapTextsOnce) {
    UMUsers_t user;
    EXPECT_EQ(user.description, nullptr);
    EXPECT_STREQ(user.login, "");
    user.description = new char[5]{'a', 'd', 'm', 'n', '\0'};  // released once by the record
    UMRoles_t role;
    EXPECT_EQ(role.xmlProperties, nullptr);
    EXPECT_EQ(role.capabilitiesBitMask, 0);
    role.xmlProperties = new char[3]{'<', '>', '\0'};
    Sec_getUserOrGroupNameForUserIdWrapper_t name;
    EXPECT_EQ(sizeof name.createAsName, 501u);
    EXPECT_STREQ(name.createAsName, "");
    Sec_BackWardCompatabilityForOwners_t owners;
    EXPECT_EQ(sizeof owners.o_errorString, 1025u);
    Sec_canAddClientToClientGroup_t membership;
    EXPECT_EQ(membership.errorMessage, nullptr);
    Sec_getClientListDontHaveCap_t lacking;
    EXPECT_EQ(lacking.o_clientName, nullptr);
    Sec_setCreatorForEntity_t creator;
    EXPECT_EQ(creator.errorStringOutput, nullptr);
}

class SecurityObjectLife : public ServerDbTest {};

TEST_F(SecurityObjectLife, AGivenTransactionRegistersEveryKind) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    const size_t before = tran.objectCount();
    {
        Sec_setClientGroupCreator noColumns(&tran);
        Sec_getCreatorForEntity procedure(&tran);
        UMGroups table(&tran);
        EXPECT_EQ(tran.objectCount(), before + 3);
        Sec_getOwnerPermissionsWrapper alone(nullptr);
        EXPECT_EQ(alone.getTran(), nullptr);
        EXPECT_EQ(tran.objectCount(), before + 3);
    }
    EXPECT_EQ(tran.objectCount(), before);
    EXPECT_EQ(tran.commitTran(false), 0);
}

}  // namespace security_object_facts_test
