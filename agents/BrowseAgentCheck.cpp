#include "agents/BrowseAgentCheck.h"

#include "agents/InstanceSetterFrame.h"
#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"

#include <algorithm>
#include <cstring>

namespace dbinstance {

namespace {}  // namespace

std::string textOf(const TextField& field) { return std::string(field.data(), strnlen(field.data(), field.size())); }

void copyInto(TextField& field, const std::string& value) {
    field.fill('\0');
    std::memcpy(field.data(), value.data(), std::min(value.size(), field.size() - 1));
}

bool checkWithBrowseAgent(InstanceSetterCall& call, BrowseAgentSession& session, const BrowseCheck& check,
                          const std::string& arguments, void* init, size_t initSize, unsigned long& replyType,
                          void* reply, size_t replySize) {
    EvEvent& event = call.event();
    const char* tag = call.tag();
    const unsigned long clientId = call.header().clientId;
    char hostName[1024] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), hostName);
    const std::string program = programOnClient(check.program, clientId);
    auto unreachable = [&] {
        event << hostName << program.c_str();
        call.setPending(Msg::AgentProgramNotReached);
        return false;
    };
    std::string host, error;
    if (!clientHost(clientId, host, error)) {
        event.Error(tag, check.attachFailure, hostName, error.c_str());
        return unreachable();
    }
    event.Error(tag, "attaching to [%s]", host.c_str());
    if (CYulError rc = session.attach(host, program, arguments); rc.IsError()) {
        event.Error(tag, check.attachFailure, host.c_str(), rc.AsString().c_str());
        return unreachable();
    }
    event.Error(tag, "sending init msg to [%s]", host.c_str());
    if (CYulError rc = session.send(check.initType, init, initSize); rc.IsError()) {
        event.Error(tag, check.sendFailure, static_cast<int>(check.initType), rc.AsString().c_str());
        return unreachable();
    }
    std::memset(reply, 0, replySize);
    event.Error(tag, "waiting to recv msg from [%s]", host.c_str());
    if (CYulError rc = session.receive(replyType, reply, replySize); rc.IsError()) {
        event.Error(tag, check.receiveFailure, rc.AsString().c_str());
        return unreachable();
    }
    event.Error(tag, "recved msg from [%s]", host.c_str());
    return true;
}

}  // namespace dbinstance
