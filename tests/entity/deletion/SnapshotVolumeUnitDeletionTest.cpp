// The deletion of a snapshot volume unit on its own: a closed session, a
// unit that is not the client's and a failing removal, each answered by the
// deletion itself with nothing removed.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/snapshots/SnapshotVolumeWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace snapshot_volume_unit_deletion_test {

using Lines = std::vector<std::string>;

class SnapshotVolumeUnitDeletion : public SnapshotVolumeWorld {};

TEST_F(SnapshotVolumeUnitDeletion, TheDeletionOfAClosedSessionAnswersNothing) {
    Envelope envelope;
    envelope.console(1, kClosedSession);
    bool deleted = true;
    const Reply reply = envelope.run([&](MessageInfo* info) {
        deleted = EntityDeletionHandlers::of(WholeApp().app())
                      .deleteSnapshotVolumeUnit(2, 5, kAgent, kUnit, "unitA", kClosedSession, 1,
                                                static_cast<long long>(info->requestValue()), &info->socket, nullptr);
    });
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
}

TEST_F(SnapshotVolumeUnitDeletion, TheDeletionAnswersItsOwnFailure) {
    // A unit that is not the client's: the entity store's text; a failing removal: the unit's message.
    struct Case {
        const char* name;
        uint32_t client;
        bool failingRemoval;
        std::string text;
    };
    const Case cases[] = {
        {"another client's unit", 6, false,
         "the subclient 50 is not under the given client, agent, instance and "
         "backup set"},
        {"a failing removal", 5, true, text(Msg::GUIMSG_SVU_CONFIG_FAILED, {"unitA"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FailingWrite> fault;
        if (c.failingRemoval) fault = std::make_unique<FailingWrite>("APP_Application", 1);
        Envelope envelope;
        envelope.console(1, kOpenSession);
        bool deleted = true;
        const Reply reply = envelope.run([&](MessageInfo* info) {
            deleted =
                EntityDeletionHandlers::of(WholeApp().app())
                    .deleteSnapshotVolumeUnit(2, c.client, kAgent, kUnit, "unitA", kOpenSession, 1,
                                              static_cast<long long>(info->requestValue()), &info->socket, nullptr);
        });
        EXPECT_FALSE(deleted);
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_EQ(reply.statusText(), c.text);
        EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
    }
}

}  // namespace snapshot_volume_unit_deletion_test
