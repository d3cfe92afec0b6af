#include "security/CompanyCleanup.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listed_backup_set_deletion_test {

// Company 9, marked for deletion, owns backup set 201 of alpha's File
// System agent (subclients 2010 and 2011); backup set 200 is not its own.
class ListedBackupSetDeletion : public DeletionFixture {
protected:
    void SetUp() override {
        DeletionFixture::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES (9, 'acme', "
            "'Acme', 5, 0, 2)");
    }
    static void owns(const std::vector<long long>& backupSets) {
        for (long long id : backupSets)
            sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (9, 6, ?1)", {id});
    }
    static long long subclientsOf(int backupSet) {
        return number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = ?1", {backupSet});
    }
};

// The console's deletion, as the request's user: the set's rows and its audit.
TEST_F(ListedBackupSetDeletion, TheCompanysBackupSetsGoByRequest) {
    owns({201});
    EXPECT_EQ(DeleteCompanyBackupsets(9, "Acme", static_cast<int>(kAdmin)), 0);
    EXPECT_EQ(subclientsOf(201), 0);
    EXPECT_EQ(subclientsOf(200), 2);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000046 user 1 entity 4:33",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (set-201)",
                                }));
}

// A set that cannot go fails the stage and keeps the others listed.
TEST_F(ListedBackupSetDeletion, AFailureDeletesNothing) {
    const struct {
        const char* what;
        std::vector<long long> owned;
        uint32_t user;
        long long left201;
    } cases[] = {
        {"no such backup set", {201, 9999}, kAdmin, 2},
        {"a user without rights", {201}, kAlice, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM App_CompanyEntities");
        owns(c.owned);
        EXPECT_EQ(DeleteCompanyBackupsets(9, "Acme", static_cast<int>(c.user)), 1);
        EXPECT_EQ(subclientsOf(201), c.left201);
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);
    }
    EXPECT_EQ(subclientsOf(200), 2);
}

// Each run read whole: a refusal keeps everything; a deletion on the local
// Halvorn takes the set's restore history with its rows.
TEST_F(ListedBackupSetDeletion, EachRunReadWhole) {
    const struct {
        const char* what;
        uint32_t user;
        const char* outcome;
    } cases[] = {
        {"a user without rights", kAlice, R"(answer: 1
rows: none
records: none
log:
error ::onControlBackupSet: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [201]]
error LibConfigBackupSetProp::deleteBackupSet: Backup set [201] was not deleted: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [201]]
error DeleteCompanyBackupsets: Failed to delete backupsets with error code [524294] error [User [alice] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [201]]] for company [9]
)"},
        {"the administrator", kAdmin, R"(answer: 0
rows:
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- JMJobStats jobId=50 halvornId=2 appId=2011 opType=0 status=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-201)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-201] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
error DeleteCompanyBackupsets: Successfully deleted all the backupsets for company [9]
)"},
    };
    owns({201});
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2011)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RowSnapshot before = RowSnapshot::take();
        const int result = DeleteCompanyBackupsets(9, "Acme", static_cast<int>(c.user));
        EXPECT_EQ(outcomeText("answer: " + std::to_string(result) + "\n", before.changesTo(RowSnapshot::take())),
                  c.outcome);
        forgetRecords();
    }
}

// A listed set goes under the client, agent and instance of its own first
// subclient: beta's set 209, whatever other client's rows come first.
TEST_F(ListedBackupSetDeletion, ASetGoesUnderItsOwnClient) {
    owns({209});
    const RowSnapshot before = RowSnapshot::take();
    const int result = DeleteCompanyBackupsets(9, "Acme", static_cast<int>(kAdmin));
    EXPECT_EQ(outcomeText("answer: " + std::to_string(result) + "\n", before.changesTo(RowSnapshot::take())),
              R"(answer: 0
rows:
- APP_Application id=2090 clientId=6 appTypeId=33 instance=1 backupSet=209 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2091 clientId=6 appTypeId=33 instance=1 backupSet=209 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=19 ownerKind=4 ownerId=2090 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=20 ownerKind=4 ownerId=2091 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=19 componentNameId=2090 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=20 componentNameId=2091 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- archFile id=2090 halvornId=2 appId=2090 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2091 halvornId=2 appId=2091 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-209)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-209] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
error DeleteCompanyBackupsets: Successfully deleted all the backupsets for company [9]
)");
}

}  // namespace listed_backup_set_deletion_test
