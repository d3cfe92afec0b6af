// A connection of appmgr-host serve from its first byte: the hello, then
// request frames, garbage or an early end, through a socket pair whose far
// end sends the input and reads every answer. Whatever comes, the hello is
// presented or refused and the connection ends.
//
// Input: the bytes the peer sends (seeds present kFuzzToken).

#include "fuzz/FuzzDatabase.h"
#include "host/Serve.h"
#include "host/ServeConnection.cpp"  // the host's connection, built into the target
#include "host/ServeHello.cpp"
#include "host/ServeHolders.cpp"
#include "host/ServeRefusals.cpp"
#include "host/ServeRequest.cpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

const std::string kFuzzToken(64, 'a');

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openFuzzDatabase();
    static ServeRefusals refusals(1000);
    static ServeHolders holders(kMaxServeConnections, refusals);
    static const ServeSite site{holders, refusals};
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) std::abort();
    std::thread peer([&] {
        for (size_t at = 0; at < size;) {
            const ssize_t n = ::send(fds[1], data + at, size - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        ::shutdown(fds[1], SHUT_WR);
        char answer[65536];
        while (::read(fds[1], answer, sizeof answer) > 0) {}
    });
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    ServeHello hello;
    ServeHello::State state;
    while ((state = hello.read(fds[0], kFuzzToken)) == ServeHello::State::Reading) {
        pollfd ready{fds[0], POLLIN, 0};
        ::poll(&ready, 1, -1);
    }
    if (state == ServeHello::State::Presented && holders.admit(fds[0])) {
        ::fcntl(fds[0], F_SETFL, 0);
        finishServeAnswer(CYulSocket(fds[0]), hello.frame(), 0);
        serveConnection(fds[0], site);
    } else {
        if (state == ServeHello::State::Refused) refuseWithoutWaiting(fds[0], hello.reason());
        closeGently(fds[0], 0);
    }
    peer.join();
    ::close(fds[1]);
    return 0;
}
