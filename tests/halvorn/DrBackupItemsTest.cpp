// The DR backup subclient's items of the apply request.

#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/Seeds.h"

#include <string>
#include <vector>

namespace dr_backup_items_test {

class DrBackupItems : public HalvornApplyFixture {
protected:
    static RequestItems command(uint32_t id, const std::string& text) {
        std::string value(4, '\0');
        value += text;
        return RequestItems().add(id, value.data(), static_cast<uint32_t>(value.size()));
    }
};

TEST_F(DrBackupItems, WithoutTheSubclientEveryItemCollects) {
    RequestItems items = command(4134, "scan.sh");
    items.u32(15925, 3).u32(7805, 4);
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(),
              "Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.Failed to save Disaster "
              "Recovery Backup Pre/Post Commands in Rarazize database.");
    EXPECT_EQ(parameter("JobAliveRetry"), "4") << "the other items are applied";
}

TEST_F(DrBackupItems, CommandsAndOptionsOfTheSubclient) {
    seedSubclient(2, 1000, 1, 1, "default").id(40);
    RequestItems items = command(4136, "before.sh");
    items.u32(15925, 0xFF).u32(16263, 1);
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(auditMessages(), (std::vector<std::string>{"0x550002F4", "0x550002F8", "0x55000572"}));
    EXPECT_EQ(apply(command(4136, "before.sh")).reply.status(), 1u);
    EXPECT_EQ(auditMessages().size(), 3u) << "the stored command changes nothing";
}

}  // namespace dr_backup_items_test
