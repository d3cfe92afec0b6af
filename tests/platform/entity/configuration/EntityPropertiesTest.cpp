#include "Db/Tbl/APP_Client.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/configuration/LibConfig_MHJ.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "tests/support/ServerDb.h"

#include <string>

namespace entity_properties_test {

const unsigned long kAllOnes = ~0UL;

// Opens the request context of a service to the tests.
template <class Service>
struct Probe : Service {
    using EntityProperties::m_companyId;
    using EntityProperties::m_constructorFlag;
    using EntityProperties::m_errorCode;
    using EntityProperties::m_errorMessage;
    using EntityProperties::m_interfaceKind;
    using EntityProperties::m_isReqFromCmdLine;
    using EntityProperties::m_localeId;
    using EntityProperties::m_logger;
    using EntityProperties::m_tran;
    using EntityProperties::m_tranWrapper;
    using EntityProperties::m_userId;
    using Service::Service;
};

struct Context {
    unsigned long userId, localeId;
    bool constructorFlag;
};

template <class Service>
Context contextOf(const Probe<Service>& service) {
    return {service.m_userId, service.m_localeId, service.m_constructorFlag};
}

void expectContext(const Context& actual, const Context& expected, const char* what) {
    EXPECT_EQ(actual.userId, expected.userId) << what;
    EXPECT_EQ(actual.localeId, expected.localeId) << what;
    EXPECT_EQ(actual.constructorFlag, expected.constructorFlag) << what;
}

class EntityPropertiesTest : public ServerDbTest {
protected:
    // Adds a client row through `tran`; its id.
    static int insertClient(DBtran* tran, const char* name) {
        APP_Client client(tran);
        kzstrcpy(client.getDataPtr()->name, name, sizeof client.getDataPtr()->name);
        EXPECT_EQ(client.rowInsert(true), 0);
        return client.getDataPtr()->id;
    }

    static bool clientExists(const char* name) {
        APP_Client client(nullptr);
        client.setWhere("name = '%s'", name);
        return getOneRow(&client, false, -1, 0) == 0;
    }
};

TEST_F(EntityPropertiesTest, ConstructorsSetTheRequestContext) {
    Probe<EntityProperties> plain;
    EXPECT_EQ(plain.getErrorCode(), 0);
    EXPECT_EQ(plain.getErrorMessage(), "");
    EXPECT_EQ(plain.m_companyId, 0u);
    EXPECT_EQ(plain.m_interfaceKind, 2);
    EXPECT_FALSE(plain.m_isReqFromCmdLine);
    EXPECT_EQ(plain.m_logger.state(), 0u);
    expectContext(contextOf(plain), {0, 0, false}, "default");
    expectContext(contextOf(Probe<EntityProperties>(0, 0, false, nullptr)), {0, 0, false}, "zeros");
    expectContext(contextOf(Probe<EntityProperties>(7, 3, true, nullptr)), {7, 3, true}, "given");

    expectContext(contextOf(Probe<LibConfigAppClientProp>(0LL, nullptr)), {0, kAllOnes, false}, "client mode 0");
    expectContext(contextOf(Probe<LibConfigAppClientProp>(5LL, nullptr)), {0, kAllOnes, true}, "client mode 5");
    expectContext(contextOf(Probe<LibConfigAppClientProp>(9UL, 4UL, false, nullptr)), {9, 4, false}, "client ids");
    expectContext(contextOf(Probe<LibConfigAppHalvornProp>(0, nullptr)), {0, kAllOnes, false}, "halvorn");
    expectContext(contextOf(Probe<LibConfigBackupSetProp>(1, nullptr)), {0, kAllOnes, true}, "backup set");
    expectContext(contextOf(Probe<LibConfigInstanceProp>(0x10000, nullptr)), {0, kAllOnes, true}, "instance");
    expectContext(contextOf(Probe<LibConfigSecurityProp>(0, nullptr)), {0, kAllOnes, false}, "security");
    expectContext(contextOf(Probe<LibConfigSubClientProp>(nullptr)), {0, 0, true}, "subclient");
    expectContext(contextOf(Probe<RetireClient>(nullptr)), {0, 0, false}, "retire");
    expectContext(contextOf(Probe<ClientGroupProp>(0, nullptr)), {0, kAllOnes, false}, "client group");
    expectContext(contextOf(Probe<SharingConfig>(6ULL, 2ULL, true, nullptr)), {6, 2, true}, "sharing");
    expectContext(contextOf(Probe<LibconfigAppPlanConfig>(-1, -1, nullptr)), {kAllOnes, kAllOnes, false}, "plan");
}

struct PlanProbe : Probe<LibconfigAppPlanConfig> {
    using LibconfigAppPlanConfig::m_planLocaleId;
    using LibconfigAppPlanConfig::m_planParams;
    using LibconfigAppPlanConfig::m_planUserId;
    using Probe::Probe;
};

TEST_F(EntityPropertiesTest, PlanServiceKeepsItsIdsSignedAndDefaultParameters) {
    PlanProbe plan(-1, -1, nullptr);
    EXPECT_EQ(plan.m_planUserId, -1);
    EXPECT_EQ(plan.m_planLocaleId, -1);
    EXPECT_EQ(plan.m_planParams.action, "NoAction");
}

struct BackupSetProbe : LibConfigBackupSetProp {
    using LibConfigBackupSetProp::LibConfigBackupSetProp;
    using LibConfigBackupSetProp::m_associations;
};

struct SubClientProbe : LibConfigSubClientProp {
    using LibConfigSubClientProp::LibConfigSubClientProp;
    using LibConfigSubClientProp::m_workInfo;
};

TEST_F(EntityPropertiesTest, AssociationMessagesAreOfTheirClass) {
    BackupSetProbe backupSet(0, nullptr);
    EXPECT_EQ(backupSet.m_associations.getSetNumber(), 30);
    EXPECT_EQ(backupSet.m_associations.getClassNumber(), 290);
    EXPECT_TRUE(backupSet.m_associations.isSet(App::AssociationsFields::entities));  // made empty
    auto* entities =
        backupSet.m_associations.getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false);
    ASSERT_NE(entities, nullptr);
    EXPECT_TRUE(entities->empty());

    SubClientProbe subclient(nullptr);
    const SubClientWorkInfo& work = subclient.m_workInfo;
    EXPECT_EQ(work.associations.getClassNumber(), 290);
    EXPECT_EQ(work.ids[0] + work.ids[3] + work.entityId + work.operation, 0);
    EXPECT_TRUE(work.name.empty());
    EXPECT_FALSE(work.done);
}

TEST_F(EntityPropertiesTest, WithoutATransactionAServiceWorksInItsOwn) {
    {
        Probe<RetireClient> service(nullptr);
        ASSERT_EQ(service.getErrorCode(), 0);
        EXPECT_TRUE(service.m_tranWrapper.ownsTran());
        ASSERT_NE(service.m_tran, nullptr);
        EXPECT_TRUE(service.m_tran->isStarted());
        insertClient(service.m_tran, "uncommitted");
    }
    EXPECT_FALSE(clientExists("uncommitted"));  // ended with the service, not committed

    {
        Probe<EntityProperties> service;
        insertClient(service.m_tran, "committed");
        std::string error;
        EXPECT_EQ(service.m_tranWrapper.commitIfOwnTran(&error), 0) << error;
    }
    EXPECT_TRUE(clientExists("committed"));
}

TEST_F(EntityPropertiesTest, TheCallersTransactionIsNeverEnded) {
    DBtran tran(true);
    ASSERT_TRUE(tran.isStarted());
    {
        Probe<LibConfigAppClientProp> service(3UL, 1UL, false, &tran);
        EXPECT_EQ(service.m_tran, &tran);
        EXPECT_FALSE(service.m_tranWrapper.ownsTran());
        insertClient(service.m_tran, "caller's");
        std::string error;
        EXPECT_EQ(service.m_tranWrapper.commitIfOwnTran(&error), 0);
        std::string request = "<request/>";
        EXPECT_NE(service.deleteClient(request), 0);  // not a delete-client request
    }
    EXPECT_TRUE(tran.isStarted());
    EXPECT_EQ(tran.rollbackTran(), 0);
    EXPECT_FALSE(clientExists("caller's"));
}

TEST(EntityPropertiesNoDatabase, AFailedTransactionShowsOnlyInTheErrorCode) {
    EvLogCapture log;
    Probe<LibConfigSubClientProp> service(nullptr);
    EXPECT_EQ(service.getErrorCode(), -1);
    bool taggedLine = false;
    for (const EvLogLine& line : log.lines()) taggedLine = taggedLine || line.tag == "LibConfigApp";
    EXPECT_TRUE(taggedLine);
    EXPECT_EQ(service.getErrorMessage(), "");
    EXPECT_EQ(service.m_tran, nullptr);
    EXPECT_TRUE(service.m_constructorFlag);
}

TEST_F(EntityPropertiesTest, UnofferedOperationsFailWithTheirNameAndCopiesOfTheText) {
    LibConfigBackupSetProp backupSets(0, nullptr);
    EXPECT_EQ(backupSets.SendAlertForSecurityFailure("", 0, 0, 0, 0, 0), kEntityNotAvailable);
    EXPECT_EQ(backupSets.getErrorCode(), kEntityNotAvailable);
    std::string message = backupSets.getErrorMessage();
    EXPECT_NE(message.find("EntityProperties::SendAlertForSecurityFailure"), std::string::npos);
    message.clear();
    EXPECT_FALSE(backupSets.getErrorMessage().empty());  // a copy was handed out

    backupSets.clear();
    EXPECT_EQ(backupSets.getErrorCode(), 0);
    EXPECT_EQ(backupSets.getErrorMessage(), "");

    EntityProperties base(1, 0, false, nullptr);
    EXPECT_EQ(base.SendAlertForSecurityFailure("", 0, 0, 0, 0, 0), kEntityNotAvailable);
    LibConfig_MHJ metadata(nullptr);
    std::string configuration;
    EXPECT_EQ(metadata.GetDefaultHalvornConfiguration(configuration), 0);  // none set yet
    EXPECT_EQ(configuration, "");
}

// An admin instance is one that another instance names as its admin instance.
TEST_F(EntityPropertiesTest, AnAdminInstanceIsNamedByAnotherInstance) {
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(5, 'Admin Instance Id', '4', 0), (6, 'Admin Instance Id', '6', 0), (7, 'Admin Instance Id', '8', 1)");
    struct Case {
        int instance;
        bool isAdmin;
    };
    const Case cases[] = {{4, true}, {6, false}, {8, false}, {9, false}};
    for (const Case& c : cases) {
        LibConfigInstanceProp service(0, nullptr);
        bool isAdmin = !c.isAdmin;
        EXPECT_TRUE(service.CheckIfAdminInstance(c.instance, isAdmin)) << c.instance;
        EXPECT_EQ(isAdmin, c.isAdmin) << c.instance;
    }
}

TEST_F(EntityPropertiesTest, AClientUpdateIsAWorkItemOfItsOwnTransactionOrOfTheCallers) {
    {
        EntityProperties service(1, 0, false, nullptr);
        EXPECT_EQ(service.AddClientToWorkQueue(4, 12, 0, ""), 0);
    }
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        EntityProperties service(1, 0, false, &tran);
        EXPECT_EQ(service.AddClientToWorkQueue(4, 13, 0, ""), 0);
        tran.rollbackTran();
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 4 AND clientId = 12"), 1)
        << "its own transaction is committed";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE clientId = 13"), 0) << "the caller's rolls back";
}

TEST_F(EntityPropertiesTest, CommandLineFlagChangesAlone) {
    Probe<LibConfigAppClientProp> service(3UL, 1UL, false, nullptr);
    service.setIsReqFromCmdLine(true);
    EXPECT_TRUE(service.m_isReqFromCmdLine);
    expectContext(contextOf(service), {3, 1, false}, "after the flag");
    EXPECT_EQ(service.getErrorCode(), 0);
}

TEST_F(EntityPropertiesTest, DumpResponseWritesTheMessageOrTheError) {
    EntityProperties service;
    App::GenericResp given;
    given.setstring(App::GenericRespFields::errorMessage, "given");
    std::string xml;
    ASSERT_EQ(service.dumpResponseXML(xml, &given, nullptr), 0);
    EXPECT_NE(xml.find("given"), std::string::npos);

    service.GenerateAuditAlert("", "", static_cast<KzEntities::EntityType>(0), 0, "");
    ASSERT_EQ(service.dumpResponse(xml, nullptr, false, nullptr), 0);
    App::GenericResp read;
    ASSERT_EQ(read.unserialize(xml), 0) << xml;
    EXPECT_EQ(read.getint64(App::GenericRespFields::errorCode), kEntityNotAvailable);
    EXPECT_EQ(read.getstring(App::GenericRespFields::errorMessage), service.getErrorMessage());

    BinaryBuffer buffer;
    std::string untouched = "untouched";
    ASSERT_EQ(service.dumpResponse(untouched, &given, true, &buffer), 0);
    EXPECT_EQ(untouched, "untouched");
    App::GenericResp fromBinary;
    ASSERT_EQ(fromBinary.UnserializeBinary(buffer), 0);
    EXPECT_EQ(fromBinary.getstring(App::GenericRespFields::errorMessage), "given");
}

}  // namespace entity_properties_test
