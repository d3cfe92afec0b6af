#include "entity/deletion/ControlFrame.h"

#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "platform/db/DbSql.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/Envelope.h"

#include <gtest/gtest.h>

#include <string>

namespace control_frame_test {

constexpr ControlFrame kControlTest{"onControlTest",
                                    Msg::GUIMSG_APPMGR_DEL_SUBCLIENT,
                                    "Invalid item [%d-%s]",
                                    "Invalid operation [%lu]",
                                    {ControlItem::Ignored, ControlItem::Ignored, ControlItem::Ignored,
                                     ControlItem::Ignored, ControlItem::Ignored, ControlItem::Ignored}};

class ControlFrameTest : public DeletionFixture {};

// Each operation's transaction ends with the operation: one it leaves open
// is rolled back before the next operation item runs, which starts its own.
TEST_F(ControlFrameTest, AnOperationsTransactionEndsWithIt) {
    RequestItems items;
    items.u32(itemId(Item::Operation), 2).u32(itemId(Item::Operation), 2);
    Envelope envelope;
    envelope->userId = kAdmin;
    envelope->browserSessionId = kOpenSession;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
    items.writeTo(envelope.info());
    int operations = 0;
    envelope.run([&](MessageInfo* info) {
        runControlFrame(kControlTest, info, [&](ControlCall& call) {
            FrameTransaction& tran = call.transaction();
            EXPECT_FALSE(tran.isStarted()) << "operation " << operations;
            EXPECT_EQ(tran.start(), 0) << tran.errorText();
            const std::string name = "operation " + std::to_string(++operations);
            std::string error;
            EXPECT_EQ(dbExecute(tran, "INSERT INTO QZGlobalParam (name, value) VALUES (?1, '1')", {name}, &error), 0)
                << error;
            return ControlOutcome::NextItem;
        });
    });
    EXPECT_EQ(operations, 2);
    EXPECT_EQ(count("QZGlobalParam", "name LIKE 'operation %'"), 0);
}

}  // namespace control_frame_test
