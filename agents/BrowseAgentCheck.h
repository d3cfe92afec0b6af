#pragma once
// The check a browse agent on the instance's client makes of a setter's
// init record: one session, the record sent, one reply received. The
// fixed-size text fields the setters gather their values in.

#include "agents/AgentChannel.h"

#include <array>
#include <cstddef>
#include <string>

namespace dbinstance {

class InstanceSetterCall;

constexpr size_t kTextFieldSize = 1024;
using TextField = std::array<char, kTextFieldSize>;

std::string textOf(const TextField& field);
// The value cut to the field with its NUL.
void copyInto(TextField& field, const std::string& value);

struct BrowseCheck {
    const char* program;  // without ".exe"
    unsigned long initType;
    // The log lines of an attach (host, error) and a receive (error) that failed.
    const char* attachFailure;
    const char* receiveFailure;
};

// Runs the check with `arguments`; the reply's type and record in `replyType`
// and `reply` (its texts valid while `session` lives). False when the agent
// was not reached: the event holds the client's host and the program, and
// the pending message is set.
bool checkWithBrowseAgent(InstanceSetterCall& call, BrowseAgentSession& session, const BrowseCheck& check,
                          const std::string& arguments, void* init, size_t initSize, unsigned long& replyType,
                          void* reply, size_t replySize);

}  // namespace dbinstance
