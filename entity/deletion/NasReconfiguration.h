#pragma once
// Bringing a deconfigured NAS agent back (the reconfiguration of the agent
// and of the client control requests), in the operation's transaction.

#include "entity/deletion/ControlFrame.h"

#include <string>

class DBtran;

// Rolls `tran` back when given and replies the failed reconfiguration with
// the reason's text; answers `outcome`.
ControlOutcome nasReconfigurationFailed(ControlCall& call, unsigned long reason, DBtran* tran, ControlOutcome outcome);
// Whether the NAS agent `appType` of the operation's client is marked
// deleted, read in `tran` (started); false after the failure was logged (a
// read error with `readFailureLine`: code and error text), rolled back and
// answered.
bool nasAgentDeconfigured(ControlCall& call, DBtran& tran, unsigned long appType, const char* readFailureLine);
// Brings back the deconfigured NAS agent of the operation's client, named
// `clientName`, in `tran`. Commits, replies once and raises
// the event; a failure rolls back.
ControlOutcome undeleteNasAgent(ControlCall& call, DBtran& tran, const std::string& clientName);
