#pragma once
// The media-server configuration library ("KZBZConfigAPI", loaded at run
// time) and its entry "ConfigureBrankel": it asks the media server's client
// machine, by one message of type kConfigureRequest (the operation, 64 bits
// big-endian, then the server's instance name, NUL-terminated), to change
// its media-server role; the machine answers its status (0 done) and a text.

namespace BrankelConfiguration {

constexpr const char* kLibrary = "KZBZConfigAPI";
constexpr const char* kEntry = "ConfigureBrankel";
constexpr unsigned long kConfigureRequest = 0x0900E005;
// The operation that drops the role.
constexpr int kDropRole = 4;

// 0 when done; else the status, with the reason in `message` (cut to `size`).
using Entry = int (*)(const char* instance, const char* hostName, int operation, char* message, int* out, int size);

}  // namespace BrankelConfiguration
