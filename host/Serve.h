#pragma once
// appmgr-host serve: a loopback listener that answers framed requests.
//
//   appmgr-host serve [--listen 127.0.0.1:PORT] [--db PATH]
//
// At start the host writes a fresh random token, 64 hex digits, to
// PATH.token beside the database file (symbolic links resolved; mode 0600,
// replaced at every start) and prints "listening on ADDRESS:PORT". It holds a
// lock on the database file and one on the token file while it lives: a
// second host on the same file, by whatever name, does not start (exit 1,
// "another appmgr-host serve answers on this database"), and a command on a
// name of the file whose log is not the host's is refused (host/DatabaseFile.h).
// A connection presents the token in its
// first frame: a Request frame with flush code 3 and the token as payload;
// the host answers with an End frame (flush code 0), or refuses it (a Status
// frame with status 0 and the reason, an End frame with flush code 1) and
// closes the connection. Then every Request frame is one request: messageType
// is the envelope's message type (16: no browser session), requestValue the
// request value (locale id in the top 16 bits, sequence number in the low
// 32), flush code 1 for an XML handler and 2 for a legacy one, version 1, or 2
// for a payload that also carries the requester type, the lookup options and
// the operation or type id, and the payload as host/ServeRequest.h describes
// it. An XML handler is answered by a Status
// frame (its result, then the response text); a legacy handler writes its own
// frames as it goes. Every answer closes with an End frame of message type 0:
// flush code 0 when the handler ran, 1 when the request was refused (after a
// Status frame with status 0 and the reason).
//
// Limits: a request payload of at most kMaxServeRequest bytes; a frame that
// stops for 10 s or is not whole after 60 s closes the connection, as does a
// connection that presents no token within kServeHelloMs or sends nothing
// for kServeIdleMs. Connections that have not presented the token have
// kServeStrangers slots of their own, token holders kMaxServeConnections
// (host/ServeStrangers.h and host/ServeHolders.h say who makes room for
// whom). A refused or closed connection gets a reason (a Status frame with
// status 0, then an End frame with flush code 1) before the host closes it,
// and what it still sends is read and dropped for a moment, so that answers
// already sent are not lost.
// Answers go out without delay (TCP_NODELAY), an XML answer as one send.
// The write-ahead log of the database stays small (host/ServeWal.h).
// Refusals are logged counted, one line per reason and interval
// (host/ServeRefusals.h). SIGTERM stops the host: it takes no new connection
// or request, lets the answers being written end (up to kServeStopMs), closes
// the connections and their database connections, empties the write-ahead
// log, logs the refusal counts still pending and exits 0. Waits are scaled by
// KZ_NET_TIMEOUT_SCALE.

#include <cstdint>

constexpr unsigned int kServeHello = 3;
constexpr uint32_t kMaxServeRequest = 4u << 20;
constexpr int kMaxServeConnections = 64;
constexpr int kServeStrangers = 256;
constexpr int kServeHelloMs = 2 * 1000;
constexpr int kServeIdleMs = 60 * 1000;
constexpr int kServeRefusalIntervalMs = 10 * 1000;
// At SIGTERM: how long the answers being written may take to end.
constexpr int kServeStopMs = 30 * 1000;

// argv holds the options after "serve"; returns the exit code.
int runServe(int argc, char** argv);
