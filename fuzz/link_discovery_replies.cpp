// A client's answer to the symbolic-link discovery, read from a real session
// (a loopback connection the target accepts itself): any bytes give the
// answer's text, at most its block, or no answer, never a read past them.
//
// Input: a byte choosing the response type (even: the discovery's), then the
// XDR message as the client sends it.

#include "catalogue/ReplyCode.h"
#include "fuzz/FuzzAnswers.h"
#include "tools/SymbolicLinkDiscovery.h"

#include <sys/socket.h>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 60000) return 0;  // stays within the socket buffers
    openFuzzDatabase();
    static const int accepting = fuzzLoopbackListener({"links.client"});
    CKzNetwork session;
    if (session.Connect("links.client", 5).IsError()) std::abort();
    const int fd = ::accept4(accepting, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) std::abort();
    CYulSocket client(fd);
    FrameHeader header;
    header.messageType = CKzNetwork::kClientReplyType;
    header.flushCode = data[0] % 2 == 0 ? ReplyCode::SymbolicLinks : ReplyCode::SymbolicLinks + 1;
    writeFrame(client, header, data + 1, static_cast<uint32_t>(size - 1));
    ::shutdown(fd, SHUT_WR);
    std::string xml;
    int code = 1;
    ReadResponseFromKzsessionForDiscoverLinks(session, xml, code);
    if (code == 0 && xml.size() > 10240) std::abort();
    client.close();
    return 0;
}
