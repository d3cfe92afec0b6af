#pragma once
// The exit codes of appmgr-host (--help lists them).

constexpr int kExitOk = 0;
// The request failed: a generic failure response, a failure status, no reply.
constexpr int kExitFailure = 1;
// The command line is wrong.
constexpr int kExitUsage = 2;
// The server database cannot be opened or created.
constexpr int kExitDatabase = 3;
// The request's browser session is closed.
constexpr int kExitSessionClosed = 4;
