// The physical machines behind a virtual client and the virtualization
// instances, on seeded rows.

#include "Db/Proc/AppGetVMToPMMap.h"
#include "Db/Proc/AppGetVSAInstances.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace virtual_machine_queries_test {

// Builds the request as XML text. The entity is filled before it is put into the request, so the
// request does not depend on later changes to the entity.
std::string vmToPmRequest(long long client) {
    FkMessageBase request(30, 523);
    FkMessageBase entity(18, 4);
    entity.setint64(client, 0, 0);
    request.setObjectAccessor(entity, 1, 1);
    std::string xml;
    request.serialize(xml, true);
    return xml;
}

// The answer's machines as "id name"; "unset" when field 1 is not set.
std::vector<std::string> machinesBehind(const std::string& request, int* status) {
    // All outcomes come back as a list so that a test can compare them in one step: the error text
    // alone if the procedure fails, a text starting with "not a response" if the answer cannot be
    // read, "unset", or the machines.
    SprocWrapper<AppGetVMToPMMap, AppGetVMToPMMap_t> procedure("test", nullptr);
    procedure.getCursor()->setValues(request.c_str());
    std::string xml, error;
    *status = procedure.getXMLFromCursor(xml, &error, false, true);
    if (*status != 0) return {error};
    FkMessageBase response(30, 524);
    if (response.unserialize(xml) != 0) return {"not a response: " + xml};
    std::vector<FkMessageBase>* list = response.getlistobject(1, 1, 0, 0, false);
    // A null list means the field was not set, which is kept apart from a list that is set but
    // empty.
    if (!list) return {"unset"};
    std::vector<std::string> machines;
    for (const FkMessageBase& m : *list) machines.push_back(std::to_string(m.getint64(0, 0)) + " " + m.getstring(1, 1));
    return machines;
}

class VirtualMachineQueries : public ServerDbTest {};

TEST_F(VirtualMachineQueries, PhysicalMachinesFromTheMapAndTheClientsProperty) {
    seedClient(20, "vm1");
    seedClient(21, "host-a");
    seedClient(22, "host-b");
    seedClient(23, "vm2");
    // Client 20 has one machine from the map, 21, and another from its property, 22, and the
    // answer must join the two sources. Client 23 has only a property with a modified time, so it
    // ends up with no machine.
    sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (20, 21)");
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(20, 'Physical Client Id', '22', 0), (23, 'Physical Client Id', '21', 1700000000)");
    int status = 0;
    EXPECT_EQ(machinesBehind(vmToPmRequest(20), &status), (std::vector<std::string>{"21 host-a", "22 host-b"}));
    EXPECT_EQ(status, 0);
    // Only a current property counts; no machine leaves the list unset.
    EXPECT_EQ(machinesBehind(vmToPmRequest(23), &status), std::vector<std::string>{"unset"});
    EXPECT_EQ(status, 0);
    // A well-formed document of another type is refused, and the error text names the root element
    // that was expected.
    std::vector<std::string> refused = machinesBehind("<App_GenericResp />", &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(refused.at(0).find("App_VMToPMReq"), std::string::npos) << refused.at(0);
}

TEST_F(VirtualMachineQueries, InstancesOfTheVirtualServerAgentOnce) {
    AppGetVSAInstances none(nullptr);
    int count = 0;
    // With no rows in the table the first call already returns 100, the code for the end of the
    // rows.
    EXPECT_EQ(getNextRow(&none, &count, -1, 0), 100);

    // Instance 7 of client 5 has two subclients and must come back once. Instance 8 has only a
    // subclient with status 4, and instance 9 belongs to type 33, so both are left out. Client 4
    // is inserted last but expected first, as the order goes by client.
    sql("INSERT INTO APP_Application (clientId, appTypeId, instance, subclientStatus) VALUES (5, 106, 7, 0), "
        "(5, 106, 7, 8), (6, 106, 8, 4), (5, 33, 9, 0), (4, 106, 3, 0)");
    AppGetVSAInstances instances(nullptr);
    std::vector<std::string> found;
    while (getNextRow(&instances, &count, -1, 0) == 0)
        found.push_back(std::to_string(instances.getDataPtr()->clientId) + ":" +
                        std::to_string(instances.getDataPtr()->instance));
    EXPECT_EQ(found, (std::vector<std::string>{"4:3", "5:7"}));
}

}  // namespace virtual_machine_queries_test
