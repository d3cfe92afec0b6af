#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace entity_setting_writes_test {

KzEntities::GenericEntity entityOf(long long type, long long clientId, long long groupId) {
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::entityType, type);
    entity.setint64(KzEntities::GenericEntityFields::clientId, clientId);
    entity.setint64(KzEntities::GenericEntityFields::clientGroupId, groupId);
    return entity;
}

App::RestrictionTo restrictionTo(const KzEntities::GenericEntity& target, long long type) {
    App::RestrictionTo restriction;
    restriction.setObjectAccessor(App::RestrictionToFields::entity, target);
    restriction.setint64(App::RestrictionToFields::restrictionType, type);
    return restriction;
}

App::FireWallConfiguration restrictionsOf(const std::vector<App::RestrictionTo>& restrictions) {
    App::FireWallConfiguration configuration;
    configuration.setlistobject(App::FireWallConfigurationFields::restrictions, restrictions);
    return configuration;
}

std::vector<std::string> groupRestrictions() {
    return column(
        "SELECT forClientId || ':' || restrictionType FROM APP_Firewall WHERE clientGroupId = 20 ORDER BY id");
}

class EntitySettingWritesTest : public ServerDbTest {};

// A caller that keeps its transaction after a failed write finds the rows as
// they were before the call, and its later writes still commit.
TEST_F(EntitySettingWritesTest, AFailedWriteUndoesOnlyItsOwnRowsInTheCallersTransaction) {
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, forClientGroupId, restrictionType, flag) "
        "VALUES (20, 5, 0, 2, 0)");
    const KzEntities::GenericEntity group = entityOf(28, 0, 20);
    DBtran tran(true);
    ASSERT_TRUE(tran.isStarted());
    {
        EntityProperties writes(1UL, 0UL, false, &tran);
        // The second destination is neither a client nor a group: the write
        // stops after it removed the group's rows and added the first.
        App::FireWallConfiguration failing =
            restrictionsOf({restrictionTo(entityOf(3, 6, 0), 1), restrictionTo(entityOf(7, 0, 0), 1)});
        EXPECT_NE(writes.setFirewall(group, failing, false, false), 0);
        EXPECT_EQ(writes.getErrorMessage(), "a firewall restriction names neither a client nor a client group");
        EXPECT_EQ(groupRestrictions(), (std::vector<std::string>{"5:2"}));

        App::FireWallConfiguration stored = restrictionsOf({restrictionTo(entityOf(3, 7, 0), 3)});
        EXPECT_EQ(writes.setFirewall(group, stored, false, false), 0) << writes.getErrorMessage();
    }
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(groupRestrictions(), (std::vector<std::string>{"7:3"}));
}

}  // namespace entity_setting_writes_test
