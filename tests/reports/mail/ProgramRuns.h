#pragma once
// The programs a client peer was asked to run, each as "program arguments".

#include "msg/FkSession.h"
#include "tests/support/ClientPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> programRuns(const ClientPeer& peer) {
    std::vector<std::string> runs;
    for (const PeerMessage& message : peer.received()) {
        FkSession::kzsRemoteExecuteAsUserRequestType request;
        EXPECT_EQ(request.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
        const auto* command = request.getObjectAccessor<FkSession::Record1>(
            false, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
        if (command)
            runs.push_back(std::string(command->getstring(FkSession::Record1Fields::executable)) + " " +
                           std::string(command->getstring(FkSession::Record1Fields::arguments)));
    }
    return runs;
}
