#pragma once
// The replies of the replication set and pair requests, as their tests
// compare them whole: the set's modified time they carry is a time of the
// run, whose bytes differ from run to run.

#include "catalogue/items/SubclientEdit.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

// `reply` with the set's modified time read as 0, once it is seen to be a
// time of the run or the 0 a test settled it to.
inline Reply withSettledTime(Reply reply) {
    for (ReplyFrame& frame : reply.frames)
        for (ReplyItem& item : frame.items)
            if (item.id == itemId(Item::BackupSetModifiedTime)) {
                const long long time = item.u32();
                EXPECT_TRUE(time == 0 || std::llabs(time - static_cast<long long>(std::time(nullptr))) <= 3600) << time;
                item.data.assign(4, '\0');
            }
    return reply;
}
