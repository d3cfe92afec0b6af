#pragma once
// appmgr-host serve: a loopback listener that answers framed requests.
//
// A request is one Request frame: messageType is the envelope's message type
// (16: no browser session), requestValue the request value (locale id in the
// top 16 bits, sequence number in the low 32), flushCode 1 for an XML
// handler and 2 for a legacy one, and the payload
//   method name, NUL-terminated
//   u32 user id, then the user name, NUL-terminated
//   u32 browser session id
//   XML: the request text; legacy: the body after the request value
//        (first word, item count, items)
// An XML handler is answered by a Status frame (its result, then the
// response text); a legacy handler writes its own frames as it goes. Every
// answer closes with an End frame of message type 0: flush code 0 when the
// handler ran, 1 when the request was refused (after a Status frame with
// status 0 and the reason). Numbers are little-endian.

constexpr unsigned int kServeXmlRequest = 1;
constexpr unsigned int kServeLegacyRequest = 2;

// argv holds the options after "serve"; returns the exit code.
int runServe(int argc, char** argv);
