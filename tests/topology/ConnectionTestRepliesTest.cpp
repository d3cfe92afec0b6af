// The return handlers of the access nodes' connection checks: each keeps
// its reply's text in its own slot and wakes the request waiting on its
// event; a reply no request waits for is kept all the same.

#include "framework/RequestPairState.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace connection_test_replies_test {

using Handler = void (TopologyHandlers::*)(MessageInfo*);

struct Slot {
    const char* what;
    Handler handler;
    std::string* text;
    std::unique_ptr<FXEvent>* event;
};

class ConnectionTestReplies : public ServerDbTest {
protected:
    void TearDown() override {
        for (const Slot& slot : slots()) {
            slot.text->clear();
            slot.event->reset();
        }
        ServerDbTest::TearDown();
    }
    static std::vector<Slot> slots() {
        return {{"the connection check", &TopologyHandlers::onMsgRetSFValidateConnection, &sfConnectionStatusResp,
                 &hSfStatusResponse},
                {"the sync database check", &TopologyHandlers::onMsgRetSFSyncDbTestConnection,
                 &sfSyncDbConnectionStatusResp, &hSfSyncDbStatusResponse},
                {"the discovery", &TopologyHandlers::onMsgRetSFDiscover, &sfDiscoverResponse, &hSfDiscoverResponse}};
    }
    // The text of every slot, in the order of slots().
    static std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const Slot& slot : slots()) all.push_back(*slot.text);
        return all;
    }
    static void deliver(Handler handler, const std::string& text) {
        MessageInfo info;
        std::memcpy(info.body, text.c_str(), text.size() + 1);
        info.bodyLength = static_cast<uint32_t>(text.size() + 1);
        WholeApp whole;
        (TopologyHandlers::of(whole.app()).*handler)(&info);
    }
};

TEST_F(ConnectionTestReplies, EachReplyFillsItsOwnSlotAndWakesItsRequest) {
    const std::vector<Slot> all = slots();
    for (size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(all[k].what);
        for (const Slot& slot : all) {
            slot.text->clear();
            *slot.event = std::make_unique<FXEvent>();
        }
        deliver(all[k].handler, "<reply ok=\"1\"/>");
        std::vector<std::string> expected(all.size());
        expected[k] = "<reply ok=\"1\"/>";
        EXPECT_EQ(texts(), expected);
        for (size_t j = 0; j < all.size(); ++j)
            EXPECT_EQ((*all[j].event)->WaitForSet(0), j == k ? FXEvent::kSignalled : FXEvent::kTimedOut) << j;
    }
}

TEST_F(ConnectionTestReplies, AReplyNoRequestWaitsForIsKept) {
    for (const Slot& slot : slots()) {
        SCOPED_TRACE(slot.what);
        slot.event->reset();
        deliver(slot.handler, "late");
        EXPECT_EQ(*slot.text, "late");
        EXPECT_EQ(*slot.event, nullptr);
    }
}

}  // namespace connection_test_replies_test
