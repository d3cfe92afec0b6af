#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

uint16_t listenOnLoopback(int& listener, int stop[2], const char* peerName) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(stop) != 0)
        throw std::runtime_error(std::string(peerName) + " cannot listen on 127.0.0.1");
    return ntohs(address.sin_port);
}

void signalStop(const int stop[2]) { (void)!::write(stop[1], "x", 1); }

void closeLoopback(int listener, const int stop[2]) {
    ::close(listener);
    ::close(stop[0]);
    ::close(stop[1]);
}
