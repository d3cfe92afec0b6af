// Frames read from a connection that sends arbitrary bytes: the reader
// refuses what is not a frame and never reads past what arrived.

#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 60000) return 0;  // stays within one socket buffer
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
    CYulSocket writer(fds[0]), reader(fds[1]);
    writer.sendAll(data, size);
    writer.close();
    FrameHeader header;
    std::string payload;
    while (readFrame(reader, header, payload, 100, 1 << 16) == FrameReadStatus::Ok) {}
    reader.close();
    return 0;
}
