/*
 * Checks which class the entity factory builds for an application type number, and what it logs
 * when it has no class for one. The factory returns owning pointers, so the tests look at the
 * object's dynamic type: dynamic_cast where a derived class would do as well, typeid where exactly
 * that class must come back. The log capture is made before the factory calls whose lines it has
 * to hold.
 */
#include "platform/entity/classes/EntityFactory.h"
#include "platform/log/EvDebug.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace entity_factory_test {

// The class of what the factory made.
template <class T>
const std::type_info& typeOf(const std::unique_ptr<T>& made) {
    // The object is bound to a reference first, as some compilers warn when the operand of typeid
    // is an expression with side effects. made must not be null.
    const T& object = *made;
    return typeid(object);
}

TEST(EntityFactory, BuildsTheClassOfTheApplicationType) {
    EvLogCapture log;
    // The temporary pointer lives to the end of the full expression, so the object still exists
    // while the cast is compared.
    EXPECT_NE(dynamic_cast<InstanceTypeVirtualServer*>(EntityFactory::makeInstance(106, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<DocumentumInstance*>(EntityFactory::makeInstance(128, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<ApplicationTypeCenteraFS*>(EntityFactory::makeAgentType(2, 88).get()), nullptr);
    EXPECT_NE(dynamic_cast<FsBackupSet*>(EntityFactory::makeBackupSet(29, 5).get()), nullptr);
    EXPECT_NE(dynamic_cast<MsXchgArchiverSubclient*>(EntityFactory::makeSubclient(67, 6).get()), nullptr);
    // Type 29 has SubclientConf as its proper class. The result looks like the fallback for an
    // unknown type, and the missing log line is what tells them apart.
    EXPECT_EQ(typeOf(EntityFactory::makeSubclient(29, 7)), typeid(SubclientConf));
    EXPECT_FALSE(log.contains("no subclient class"));

    auto agent = EntityFactory::makeAgentType(3, 12);
    unsigned long client = 0, type = 0;
    agent->getClientId(client);
    agent->getAppTypeId(type);
    EXPECT_EQ(client, 3u);
    EXPECT_EQ(type, 12u);
    auto instance = EntityFactory::makeInstance(64, 9);
    unsigned long id = 0;
    instance->getInstanceId(id);
    EXPECT_EQ(id, 9u);
}

TEST(EntityFactory, ATypeWithoutAClassGetsTheBaseClassAndALogLine) {
    EvLogCapture log;
    EXPECT_EQ(typeOf(EntityFactory::makeSubclient(9999, 1)), typeid(SubclientConf));
    EXPECT_TRUE(log.contains("no subclient class for application type 9999"));
    EXPECT_EQ(typeOf(EntityFactory::makeInstance(9998, 1)), typeid(Instance));
    EXPECT_TRUE(log.contains("no instance class for application type 9998"));
}

}  // namespace entity_factory_test
