// The Documentum, EDC and cloud-connector parts of a subclient's block: the
// Documentum document's user records and list pieces, the EDC criteria, agent
// lists and client group, and the cloud connector's storage policies.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include "msg/Jov.h"
#include "platform/entity/EntityConstants.h"

namespace document_subclients_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): a Documentum subclient (961), an EDC subclient (962) and a cloud-connector one (963).
class DocumentSubclients : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 128);
        seedAgent(5, 127);
        seedAgent(5, 134);
        seedInstance(141, "docs");
        seedBackupSet(151, "set").status(8);
        seedSubclient(5, 128, 141, 151, "docbase").id(961).status(8);
        seedSubclient(5, 127, 141, 151, "edc").id(962);
        seedSubclient(5, 134, 141, 151, "cloud").id(963);
    }

    template <class Document>
    Document document(const Reply& reply) {
        Document out;
        EXPECT_EQ(out.unserialize(reply.item(9002).data), 0) << reply.item(9002).data;
        return out;
    }

    Reply documentum() {
        return lookupOf<DocumentumSubclient>(
            961, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                    DocumentumSubclient& conf) { return manager.lookupDocumentumSubClients(2, type, identity, conf); });
    }

    Reply edc() {
        return lookupOf<EDCSubclient>(
            962, [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
                    EDCSubclient& conf) { return manager.lookupEDCSubClients(info, 2, type, identity, conf); });
    }
};

TEST_F(DocumentSubclients, DocumentumUserOnlyWhereImpersonatedAndListPieces) {
    property(961, "UsePrePostDBUser", std::to_string(KZ_USE_IMPERSONATION));
    property(961, "PrePostDBBkpUserName", "dmadmin");
    property(961, "PrePostFTIBkpUserName", "unused");
    property(961, "FTI List", "6\tindex\tC:\\a;b+1c;\n5\tempty\t\n");
    const Reply reply = documentum();
    EXPECT_EQ(result, 1);
    const Ids sent = ids(reply);
    EXPECT_EQ(Ids(sent.end() - 2, sent.end()), (Ids{9002, 2052}));
    auto doc = document<Jov::DocumentumSubclientProperties>(reply);
    auto* fti = doc.getObjectAccessor(false, 1, 1);
    auto* database = doc.getObjectAccessor(false, 2, 2);
    auto* storageArea = doc.getObjectAccessor(false, 3, 3);
    ASSERT_TRUE(fti && database && storageArea);
    ASSERT_NE(database->getObjectAccessor(false, 9, 15), nullptr);
    EXPECT_EQ(database->getObjectAccessor(false, 9, 15)->getstring(1, 1), "dmadmin");
    EXPECT_EQ(fti->getObjectAccessor(false, 5, 11), nullptr);
    EXPECT_EQ(storageArea->getObjectAccessor(false, 5, 11), nullptr);
    auto* entries = fti->getlistobject(4, 10, 0, 0, false);
    ASSERT_TRUE(entries && entries->size() == 2);
    EXPECT_EQ(*(*entries)[0].getliststring(3, 6, 0, 0, false), (std::vector<std::string>{"C:\\a", "b c", ""}));
    EXPECT_EQ((*entries)[0].getObjectAccessor(false, 1, 1)->getstring(2, 2), "beta");
    EXPECT_EQ((*entries)[0].getstring(2, 2), "index");
    EXPECT_EQ((*entries)[1].getstring(2, 2), "empty");
    auto* empty = (*entries)[1].getliststring(3, 6, 0, 0, false);
    EXPECT_TRUE(!empty || empty->empty());
}

// The storage areas with their clients, and the storage block: the threshold, the stream counts,
// the storage policy and each client that streams with its count; the whole page as sent.
TEST_F(DocumentSubclients, DocumentumStorageBlockWithItsStreamingClients) {
    property(961, "DataThresholdBool", "1");
    property(961, "DataThreshold", "75");
    property(961, "Data Backup Streams", "4");
    property(961, "Log Backup Streams", "2");
    property(961, "StoragePolicyId", "7");
    property(961, "SA List", "5\tarea1\t/sa/one\n6\tarea2\t/sa/two\n");
    std::list<unsigned long> clients{5, 6};
    std::list<int> streams{3, 1};
    ASSERT_EQ(DocumentumSubclient(961).setStreams(clients, streams), 0);
    const Reply reply = documentum();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(xmlLines(reply.item(9002).data), R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_DocumentumSubclientProperties>
  <f1_1_m _class="Jov_Record34" f1_1_s="" f2_5_s="" f3_9="0" f4_10_lm="" f6_12="0" />
  <f2_2_m _class="Jov_Record35" f1_1_s="" f2_5_s="" f3_9="0" f4_10="0" f5_11="0" f6_12="0" f7_13="0" f8_14="0" f10_16="0" f12_18="0" f13_19="0">
    <f11_17_m _class="Jov_IdName" id="0" name="" />
  </f2_2_m>
  <f3_3_m _class="Jov_Record36" f1_1_s="" f2_5_s="" f3_9="0" f6_12="0">
    <f4_10_lm _class="Jov_DocumentumSA" saName="area1" saPath="/sa/one">
      <client id="5" name="alpha" />
    </f4_10_lm>
    <f4_10_lm _class="Jov_DocumentumSA" saName="area2" saPath="/sa/two">
      <client id="6" name="beta" />
    </f4_10_lm>
  </f3_3_m>
  <f4_4_m _class="Jov_Record40" f1_1="7" f2_2="4" f3_3="2" f5_5="1" f6_6="75">
    <f4_4_lm _class="Jov_SAClientStreams" f2_2="3">
      <f1_1_m _class="Jov_IdName" id="5" name="alpha" />
    </f4_4_lm>
    <f4_4_lm _class="Jov_SAClientStreams" f2_2="1">
      <f1_1_m _class="Jov_IdName" id="6" name="beta" />
    </f4_4_lm>
  </f4_4_m>
</Jov_DocumentumSubclientProperties>
)");
}

// Every setting of the four blocks stored, each user impersonated: the whole
// document as sent, each value at its own place.
TEST_F(DocumentSubclients, DocumentumEverySettingStored) {
    const std::string impersonated = std::to_string(KZ_USE_IMPERSONATION);
    const std::pair<const char*, const char*> settings[] = {
        {"PreFtiBkpProcess", "pre-fti"},
        {"PostFtiBkpProcess", "post-fti"},
        {"BackupFTI", "1"},
        {"PrePostFTIBkpUserName", "fti"},
        {"PreDbBkpProcess", "pre-db"},
        {"PostDbBkpProcess", "post-db"},
        {"BackupDB", "1"},
        {"BackupArchiveLog", "1"},
        {"DeleteArchiveLog", "1"},
        {"ControlFileBackup", "1"},
        {"SpFileBackup", "1"},
        {"BackupMode", "2"},
        {"PrePostDBBkpUserName", "db"},
        {"DBSqlClientId", "6"},
        {"DBNumberOfStreams", "3"},
        {"DBVDTimeout", "90"},
        {"PreSABkpProcess", "pre-sa"},
        {"PostSABkpProcess", "post-sa"},
        {"BackupSA", "1"},
        {"PrePostSABkpUserName", "sa"},
        {"DataThreshold", "5"},
    };
    for (const auto& [name, value] : settings) property(961, name, value);
    for (const char* mode : {"UsePrePostFTIUser", "UsePrePostDBUser", "UsePrePostSAUser"})
        property(961, mode, impersonated);
    const Reply reply = documentum();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(reply), (Ids{2014, 2015, 9002, 2052}));
    EXPECT_EQ(xmlLines(reply.item(9002).data), R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_DocumentumSubclientProperties>
  <f1_1_m _class="Jov_Record34" f1_1_s="pre-fti" f2_5_s="post-fti" f3_9="1" f4_10_lm="" f6_12="1">
    <f5_11_m _class="Common_UserPassword" userName="fti" />
  </f1_1_m>
  <f2_2_m _class="Jov_Record35" f1_1_s="pre-db" f2_5_s="post-db" f3_9="2" f4_10="1" f5_11="1" f6_12="1" f7_13="1" f8_14="1" f10_16="1" f12_18="3" f13_19="90">
    <f9_15_m _class="Common_UserPassword" userName="db" />
    <f11_17_m _class="Jov_IdName" id="6" name="beta" />
  </f2_2_m>
  <f3_3_m _class="Jov_Record36" f1_1_s="pre-sa" f2_5_s="post-sa" f3_9="1" f4_10_lm="" f6_12="1">
    <f5_11_m _class="Common_UserPassword" userName="sa" />
  </f3_3_m>
  <f4_4_m _class="Jov_Record40" f1_1="0" f2_2="0" f3_3="0" f4_4_lm="" f5_5="0" f6_6="5" />
</Jov_DocumentumSubclientProperties>
)");
}

TEST_F(DocumentSubclients, EdcCriteriaListsAndClientGroup) {
    property(962, "AppTypesForDiscover", "5\n6\n");
    property(962, "AppgroupsForDiscover", "100\n");
    seedClientGroup(40, "laptops");
    const struct {
        const char* criteria;
        int64_t sent;
    } cases[] = {{"0", 3}, {"1", 1}, {"7", 3}, {"2", 2}};
    for (const auto& c : cases) {
        property(962, "DiscoverCriteria", c.criteria);
        auto doc = document<Jov::EDCSubClient>(edc());
        EXPECT_EQ(result, 1);
        auto* discovery = doc.getObjectAccessor(false, 2, 2);
        ASSERT_NE(discovery, nullptr);
        EXPECT_EQ(discovery->getint64(4, 7), c.sent) << c.criteria;
        EXPECT_EQ(*discovery->getlistint64(2, 5, 0, 0, false), (std::vector<int64_t>{5, 6}));
        EXPECT_EQ(*discovery->getlistint64(3, 6, 0, 0, false), (std::vector<int64_t>{100}));
        EXPECT_EQ(doc.getObjectAccessor(false, 3, 3), nullptr);  // group 0 does not exist
    }
    property(962, "Associated Client Group Id", "40");
    auto doc = document<Jov::EDCSubClient>(edc());
    ASSERT_NE(doc.getObjectAccessor(false, 3, 3), nullptr);
    EXPECT_EQ(doc.getObjectAccessor(false, 3, 3)->getstring(2, 2), "laptops");
}

TEST_F(DocumentSubclients, CloudConnectorSendsStoragePoliciesOnly) {
    const Reply reply =
        lookupOf<CloudAppsSubclient>(963, [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity,
                                             unsigned long type, CloudAppsSubclient& conf) {
            return manager.lookupCloudConnectorSubClients(info, 2, type, identity, &conf);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(reply), (Ids{2014, 2015, 2052}));
}

}  // namespace document_subclients_test
