// The Documentum instance page: the repository as XML, then the items of
// its Oracle or Db2 database.

#include "msg/Jov.h"
#include "platform/log/EvDebug.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/InstancePageFixture.h"

#include <algorithm>

namespace documentum_instance_page_test {

using Ids = std::vector<uint32_t>;

class DocumentumInstancePage : public InstancePageFixture {
protected:
    static Jov::DocumentumInstanceProperties decoded(const Reply& reply) {
        Jov::DocumentumInstanceProperties root;
        EXPECT_EQ(root.unserialize(reply.item(9002).data), 0) << reply.item(9002).data;
        return root;
    }
};

TEST_F(DocumentumInstancePage, RepositoryXmlAndDatabaseItems) {
    const Properties common{
        {"Docbase Name", "docs"},     {"User Name", "dmadmin"}, {"User Password", "stored-form"},
        {"Db Client Id", "6"},        {"Distributed", "1"},     {"FTI List", "6\tindex-a\ta+1b;c+0d;`e"},
        {"SA List", "5\tagent\t/sa"}, {"Oracle SID", "ORCL"}};
    databaseInstance(128, 280, common);
    databaseInstance(128, 290, common);
    databaseInstance(128, 300, common);
    Instance(290).setProperty(ApplProperty("Db Type", ApplProperty::kText, "1", 0));
    Instance(300).setProperty(ApplProperty("Db Type", ApplProperty::kText, "2", 0));
    Instance(290).setProperty(ApplProperty("User Id", ApplProperty::kText, "db2inst", 0));
    Instance(290).setProperty(ApplProperty("Domain Name", ApplProperty::kText, "CORP", 0));

    const Ids head{2407, 4105, 9002, 9456, 9061};
    Ids oracle = head;
    oracle.insert(oracle.end(), {10604, 10011, 10012, 10040, 10042, 10056, 10010, 10612, 10120, 10122, 10016, 10017,
                                 10018, 10019, 10020, 10021});
    oracle.insert(oracle.end(), 10, 10603);
    oracle.insert(oracle.end(), {10022, 10048, 10049, 10187, 10605, 10046});
    Ids db2 = head;
    db2.insert(db2.end(), {9469, 13014, 13012, 13119, 13013});
    Ids db2Other = head;
    db2Other.insert(db2Other.end(), {9469, 13014});
    const struct {
        uint32_t instance;
        const Ids& items;
    } cases[] = {{280, oracle}, {290, db2}, {300, db2Other}};
    for (const auto& c : cases) {
        Reply reply = instancePage(128, c.instance);
        EXPECT_EQ(ids(reply), c.items) << c.instance;
        EXPECT_EQ(lastResult, 1);
        EXPECT_EQ(reply.item(4105).u32(), 6u);
        EXPECT_EQ(reply.item(9456).data, "ORCL");
    }
    EXPECT_EQ(opened(instancePage(128, 290).item(13014)), "CORP/db2inst");

    EvLogCapture capture;
    Reply reply = instancePage(128, 280);
    EXPECT_TRUE(capture.contains("Documentum instance properties"));
    EXPECT_FALSE(capture.contains("stored-form")) << "the logged XML is masked";
    Jov::DocumentumInstanceProperties root = decoded(reply);
    namespace F = Jov::DocumentumInstancePropertiesFields;
    namespace B = Jov::DocbasePropertiesFields;
    auto* repository = root.getObjectAccessor<Jov::DocumentumRepository>(false, F::documentumRepository);
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->getstring(Jov::DocumentumRepositoryFields::docBaseName), "docs");
    auto* account =
        repository->getObjectAccessor<Common::UserPassword>(false, Jov::DocumentumRepositoryFields::userAccount);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getstring(Common::UserPasswordFields::userName), "dmadmin");
    const FkProtectedText& password = account->getpstringobjectByRef(Common::UserPasswordFields::password);
    EXPECT_EQ(password.value, "stored-form");
    EXPECT_EQ(password.encryptionType, 1);
    auto* database = root.getObjectAccessor<Jov::DocbaseProperties>(false, F::docbaseProperties);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->getint64(B::dbClientId), 6);
    EXPECT_EQ(database->getint64(B::distributed), 1);
    EXPECT_EQ(database->getint64(B::ftiEnabled), 0);
    auto* ftis = database->getlistobject<Jov::DocumentumFTI>(B::ftiList, false);
    ASSERT_TRUE(ftis && ftis->size() == 1u);
    EXPECT_EQ((*ftis)[0].getstring(Jov::DocumentumFTIFields::ftiName), "index-a");
    auto* paths = (*ftis)[0].getliststring(Jov::DocumentumFTIFields::ftiPath, false);
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(*paths, (std::vector<std::string>{"a b", "c+d", "e"}));
    auto* client = (*ftis)[0].getObjectAccessor<Jov::IdName>(false, Jov::DocumentumFTIFields::client);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->getstring(Jov::IdNameFields::name), "beta");
    auto* agents = database->getlistobject<Jov::DocumentumSA>(B::saList, false);
    ASSERT_TRUE(agents && agents->size() == 1u);
    EXPECT_EQ((*agents)[0].getstring(Jov::DocumentumSAFields::saPath), "/sa");

    // A closed session stops before the first sealed item.
    EXPECT_EQ(ids(instancePage(128, 280, kClosedSession)), (Ids{2407, 4105, 9002, 9456, 9061, 10604, 10011}));
    EXPECT_EQ(lastResult, 0);
    EXPECT_EQ(ids(instancePage(128, 290, kClosedSession)), (Ids{2407, 4105, 9002, 9456, 9061, 9469}));
}

// The repository document with every value of it stored, read whole: each
// index server and storage agent with its client named, the paths of an
// index server as their list; a Db2 database's page beside it.
TEST_F(DocumentumInstancePage, TheRepositoryDocumentWhole) {
    const Properties stored{{"Docbase Name", "docs"},
                            {"User Name", "dmadmin"},
                            {"User Password", "stored-form"},
                            {"Db Client Id", "6"},
                            {"Distributed", "1"},
                            {"FTI Enabled", "1"},
                            {"FTI List", "6\tindex-a\ta+1b;c+0d;`e\n5\tindex-b\t/x"},
                            {"SA List", "5\tagent\t/sa\n6\tagent-b\t/sb"},
                            {"Oracle SID", "ORCL"}};
    databaseInstance(128, 280, stored);
    databaseInstance(128, 290, stored);
    Instance(290).setProperty(ApplProperty("Db Type", ApplProperty::kText, "1", 0));
    const auto outcome = [this](uint32_t instance) {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(128, instance);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    EXPECT_EQ(outcome(280), R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x06\x00\x00\x00 (6)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="docs" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="dmadmin" password="stored-form" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="0" dbClientId="6" ftiEnabled="1" distributed="1"><saList saName="agent" saPath="/sa"><client id="5" name="alpha" /></saList><saList saName="agent-b" saPath="/sb"><client id="6" name="beta" /></saList><ftiList ftiName="index-a"><client id="6" name="beta" /><ftiPath>a b</ftiPath><ftiPath>c+d</ftiPath><ftiPath>e</ftiPath></ftiList><ftiList ftiName="index-b"><client id="5" name="alpha" /><ftiPath>/x</ftiPath></ftiList></docbaseProperties></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: ORCL (1279480399)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  10604 SbtLibraryName: 
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)");
    EXPECT_EQ(outcome(290), R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x06\x00\x00\x00 (6)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="docs" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="dmadmin" password="stored-form" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="1" dbClientId="6" ftiEnabled="1" distributed="1"><saList saName="agent" saPath="/sa"><client id="5" name="alpha" /></saList><saList saName="agent-b" saPath="/sb"><client id="6" name="beta" /></saList><ftiList ftiName="index-a"><client id="6" name="beta" /><ftiPath>a b</ftiPath><ftiPath>c+d</ftiPath><ftiPath>e</ftiPath></ftiList><ftiList ftiName="index-b"><client id="5" name="alpha" /><ftiPath>/x</ftiPath></ftiList></docbaseProperties></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: ORCL (1279480399)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9469 DocumentumDb2DatabaseName: 
  13014 Db2UserCredential: sealed()
  13012 Db2Version: 
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: 
end type 1009 request 0x29
rows: none
records: none
)");
}

// The Oracle database's items with each of them stored: the accounts sealed
// for the console (the domain before the user), the option flags, each the
// stored value; the rest of the page as it is.
TEST_F(DocumentumInstancePage, EveryOracleItemStored) {
    databaseInstance(128, 280, {{"Docbase Name", "docs"}});
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(128, 280);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    Instance instance(280);
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"SBT Library Name", "/lib/sbt.so"},
             {"Oracle Home", "/u01/oracle"},
             {"Domain Name", "CORP"},
             {"Oracle User", "oracle"},
             {"SQL Connect", "sys@orcl"},
             {"SQL Connect Machine", "db.lan"},
             {"Oracle Version", "19c"},
             {"CDB Instance", "1"},
             {"Catalog Connect", "rman@catalog"},
             {"Use Catalog Connect", "1"},
             {"Disable RMAN Cross Check", "1"},
             {"UseMultipleStreamsWithinDriveForSnapBkup", "1"},
         })
        ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    EXPECT_EQ(linesChanged(plain, outcome()), R"(-   10604 SbtLibraryName: 
- (4 more)
+   10604 SbtLibraryName: /lib/sbt.so
+   10011 OracleHome: /u01/oracle
+   10012 OracleUserCredential: sealed(CORP/oracle)
+   10040 SqlConnectCredential: sealed(sys@orcl)
+   10042 SqlConnectMachine: db.lan
-   10010 OracleVersion: 
- (2 more)
+   10010 OracleVersion: 19c
+   10612 OracleCdbInstance: \x01\x00\x00\x00 (1)
+   10120 CatalogConnectCredential: sealed(rman@catalog)
-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x19\x00\x00\x00 (25)
)");
}

// The Oracle database's option flags stored off, then each stored on alone.
TEST_F(DocumentumInstancePage, OracleOptionFlagsAsStored) {
    databaseInstance(128, 280, {{"Docbase Name", "docs"}});
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(128, 280);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    EXPECT_EQ(eachFlagOnAlone(
                  280, {"Use Catalog Connect", "Disable RMAN Cross Check", "UseMultipleStreamsWithinDriveForSnapBkup"},
                  outcome),
              (std::vector<std::string>{R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x01\x00\x00\x00 (1)
)",
                                        R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x08\x00\x00\x00 (8)
)",
                                        R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x10\x00\x00\x00 (16)
)"}));
}

}  // namespace documentum_instance_page_test
