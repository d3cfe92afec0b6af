// Replies of a client machine: arbitrary messages arrive on a real session
// (a loopback connection the target accepts itself) and the reader of client
// replies hands them to the return handlers on the seeded database.
//
// Input: messages, each a byte choosing the response type, a 16-bit
// little-endian length and that many bytes of XDR message. The whole input
// is also decoded as a body of every typed agent record.

#include "framework/ClientReplyReader.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/net/AgentRecords.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

int listener() {
    static const int fd = [] {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(s, 4) != 0 ||
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        std::ofstream(fuzzFolder() + "/platform.ini")
            << "[ClientMachines]\nfuzz.client = 127.0.0.1:" << ntohs(address.sin_port) << "\n";
        return s;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const unsigned long kResponseTypes[] = {7, 8, 9, 15520, 16215, 16217, 16219, 4711};
    if (size > 60000) return 0;  // stays within the socket buffers
    for (unsigned long type : {AgentRecords::kPostgreSqlInit, AgentRecords::kPostgreSqlFailed}) {
        const AgentRecordLayout& layout = *AgentRecords::find(type);
        std::vector<uint64_t> record(AgentRecords::recordSize(layout) / sizeof(uint64_t));
        std::vector<char> texts;
        std::string error;
        AgentRecords::decode(layout, data, size, record.data(), texts, error);
    }
    openFuzzDatabase();
    const int accepting = listener();
    CKzNetwork session;
    if (session.Connect("fuzz.client", 5).IsError()) std::abort();
    const int fd = ::accept4(accepting, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) std::abort();
    CYulSocket client(fd);
    for (size_t at = 0; at + 3 <= size;) {
        FrameHeader header;
        header.messageType = CKzNetwork::kClientReplyType;
        header.flushCode = static_cast<uint32_t>(kResponseTypes[data[at] % 8]);
        const uint32_t length = std::min<uint32_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        writeFrame(client, header, data + at + 3, length);
        at += 3 + length;
    }
    ::shutdown(fd, SHUT_WR);
    ReadResponseFromKzsession(session, 1);
    client.close();
    return 0;
}
