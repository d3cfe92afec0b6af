#pragma once
// The provisioning inventory of a small Halvorn:
//   user 1 admin, user 10 alice (sees client 5 only), session 7 open, 8 closed
//   clients 5 alpha and 6 beta, each with a virtual-server instance:
//   31 vcenter-a on alpha, 32 vcenter-b on beta
//   datacenters 1 dc-a (instance 31) and 2 dc-b (instance 32)
//   hosts of dc-a: 11 esx-1 {lan-a, lan-b}, 12 esx-2 {lan-b, lan-c},
//   13 esx-gone {lan-b} (removed); of dc-b: 14 esx-bare (no networks)
//   datastores of esx-1: ds-small (10 free), ds-big (500 free)
//   template win2019 of dc-a
//   regions 1 us-east-1 (instance 31) and 2 eu-west-1 (instance 32); region 1
//   has zone us-east-1a, type t3.micro, group default, network vpc-1 and key
//   pair deploy
//   storage-cluster data stores pool-a, pool-b (cluster 5) and pool-c (6)

#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/VQMServer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ProvisioningFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kAdmin = 1, kAlice = 10, kOpenSession = 7, kClosedSession = 8;

    void SetUp() override {
        ServerDbTest::SetUp();
        Jov::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KZGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        VQMServer::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedHalvorn(2, "Halvorn One").guid("guid");
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
            "VALUES (10, 2, 2009, 5)");
        seedClient(5, "alpha");
        seedClient(6, "beta");
        seedInstance(31, "vcenter-a");
        seedInstance(32, "vcenter-b");
        seedSubclient(5, 106, 31, 0, "");
        seedSubclient(6, 106, 32, 0, "");
        sql("INSERT INTO App_VMDataCenter (id, name) VALUES (1, 'dc-a'), (2, 'dc-b')");
        sql("INSERT INTO App_VMDataCenterMap (instanceId, vDataCenterId) VALUES (31, 1), (32, 2)");
        host(11, 1, "esx-1", {"lan-b", "lan-a"});
        host(12, 1, "esx-2", {"lan-c", "lan-b"});
        host(13, 1, "esx-gone", {"lan-b"});
        sql("UPDATE APP_VMHost SET removalTimeStamp = 1700000000 WHERE id = 13");
        host(14, 2, "esx-bare", {});
        sql("INSERT INTO App_VMDataStore (hostId, name, freeSpace) VALUES (11, 'ds-small', 10), (11, 'ds-big', 500)");
        sql("INSERT INTO App_VMTemplate (vDataCenterId, name, guestOs) VALUES (1, 'win2019', 'Windows')");
        sql("INSERT INTO App_VMRegion (id, instanceId, name) VALUES (1, 31, 'us-east-1'), (2, 32, 'eu-west-1')");
        sql("INSERT INTO App_VMAvailabilityZone (regionId, name) VALUES (1, 'us-east-1a')");
        sql("INSERT INTO App_VMInstanceType (regionId, name, description) VALUES (1, 't3.micro', '2 vCPU')");
        sql("INSERT INTO App_VMSecurityGroup (regionId, name) VALUES (1, 'default')");
        sql("INSERT INTO App_VMHostNetwork (regionId, name) VALUES (1, 'vpc-1')");
        sql("INSERT INTO App_VMKeyPair (regionId, entityId, name, sealedContent) VALUES (1, 4, 'deploy', 'SEALED')");
        sql("INSERT INTO App_LunstedDataStore (clusterId, name, freeSpace) VALUES (5, 'pool-a', 10), "
            "(5, 'pool-b', 20), (6, 'pool-c', 30)");
    }

    static void host(int id, int dataCenter, const std::string& name, const std::vector<std::string>& networks) {
        VQMServer::QVirtualHostReq description;
        namespace H = VQMServer::QVirtualHostReqFields;
        description.setliststring(networks, H::networks.pos, H::networks.num, H::networks.classKey,
                                  H::networks.fieldKey);
        std::string vxml;
        ASSERT_EQ(description.serialize(vxml, true), 0);
        sql("INSERT INTO APP_VMHost (id, vDataCenterId, name, vxml) VALUES (?1, ?2, ?3, ?4)",
            {DbValue(static_cast<long long>(id)), DbValue(static_cast<long long>(dataCenter)), DbValue(name),
             DbValue(vxml)});
    }

    XmlAnswer call(const std::string& handler, const FkMessageBase& request, uint32_t user = kAdmin) {
        envelope->userId = user;
        envelope->browserSessionId = kOpenSession;
        return callXml(handler, request, envelope);
    }

    // The code and text of an EVGui::GenericResp answer.
    static GenericFailure evGuiFailure(const XmlAnswer& answer) {
        auto response = answer.decode<EVGui::GenericResp>();
        return {response.getint64(EVGui::GenericRespFields::errorCode),
                response.getstring(EVGui::GenericRespFields::errorMessage)};
    }

    Envelope envelope;
};
