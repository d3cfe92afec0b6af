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

// The status and text of the result item (2051).
inline std::pair<uint32_t, std::string> snapshotResult(const LegacyAnswer& answer) {
    const ReplyItem& item = answer.reply.item(2051);
    uint32_t status = 0;
    std::memcpy(&status, item.data.data(), 4);
    return {status, item.data.substr(4)};
}

// The argument text of the last command the machine received (the
// requester's name and a NUL, then the command); empty when none came.
inline std::string lastToolArguments(const ClientPeer& machine) {
    const auto received = machine.received();
    if (received.empty()) return "";
    const std::string& payload = received.back().payload;
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    EXPECT_EQ(request.unserialize(payload.substr(payload.find('\0') + 1)), 0);
    return request
        .getObjectAccessor<FkSession::Record1>(true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command)
        ->getstring(FkSession::Record1Fields::arguments);
}
