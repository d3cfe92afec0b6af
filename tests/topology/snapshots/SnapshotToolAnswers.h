#pragma once
// What the older console's snapshot requests answered and ran: the result
// block of their reply and the argument text of the snapshot tool's last run
// on a scripted client machine.

#include "msg/FkSession.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// The status and text of the result item (2051).
inline std::pair<uint32_t, std::string> snapshotResult(const LegacyAnswer& answer) {
    const ReplyItem& item = answer.reply.item(2051);
    uint32_t status = 0;
    std::memcpy(&status, item.data.data(), 4);
    return {status, item.data.substr(4)};
}

// The argument texts of the commands a machine received (each the
// requester's name and a NUL, then the command), in arrival order.
inline std::vector<std::string> toolRuns(const ClientPeer& machine) {
    std::vector<std::string> runs;
    for (const PeerMessage& message : machine.received()) {
        FkSession::kzsRemoteExecuteAsUserRequestType request;
        EXPECT_EQ(request.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
        runs.push_back(request
                           .getObjectAccessor<FkSession::Record1>(
                               true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command)
                           ->getstring(FkSession::Record1Fields::arguments));
    }
    return runs;
}

// The argument text of the last command the machine received; empty when
// none came.
inline std::string lastToolArguments(const ClientPeer& machine) {
    const std::vector<std::string> runs = toolRuns(machine);
    return runs.empty() ? "" : runs.back();
}
