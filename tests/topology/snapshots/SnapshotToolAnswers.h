#pragma once
// What the older console's snapshot requests answered and ran: the result
// block of their reply and the argument text of the snapshot tool's last run
// on a scripted client machine.

#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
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

// The argument text of a command's XML as the remote command service reads
// it: its entities and character references converted. The tool's separator
// 0x15 travels as a reference, which the library's reader, for requests,
// does not take.
inline std::string commandArguments(const std::string& xml) {
    static const std::regex attribute(R"re( arguments="([^"]*)")re");
    static const std::map<std::string, char> entities = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::smatch found;
    if (!std::regex_search(xml, found, attribute)) {
        ADD_FAILURE() << "no arguments in " << xml;
        return "";
    }
    const std::string written = found[1];
    std::string text;
    for (size_t at = 0; at < written.size(); ++at) {
        const size_t end = written[at] == '&' ? written.find(';', at) : std::string::npos;
        if (end == std::string::npos) {
            text += written[at];
            continue;
        }
        const std::string name = written.substr(at + 1, end - at - 1);
        text += name[0] == '#' ? static_cast<char>(std::stoi(name.substr(1))) : entities.at(name);
        at = end;
    }
    return text;
}

// The argument texts of the commands a machine received (each the
// requester's name and a NUL, then the command), in arrival order.
inline std::vector<std::string> toolRuns(const ClientPeer& machine) {
    std::vector<std::string> runs;
    for (const PeerMessage& message : machine.received())
        runs.push_back(commandArguments(message.payload.substr(message.payload.find('\0') + 1)));
    return runs;
}

// The argument text of the last command the machine received; empty when
// none came.
inline std::string lastToolArguments(const ClientPeer& machine) {
    const std::vector<std::string> runs = toolRuns(machine);
    return runs.empty() ? "" : runs.back();
}
