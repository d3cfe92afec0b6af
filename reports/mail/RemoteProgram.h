#pragma once
// A program run on a client machine by the mail and cloud-application
// requests: its remote-execute request and the name the server gives itself.

#include "msg/FkSession.h"

#include <string>

// The request that runs `program` with `arguments` (option 0).
FkSession::kzsRemoteExecuteAsUserRequestType remoteProgramRequest(const char* program, const std::string& arguments);
