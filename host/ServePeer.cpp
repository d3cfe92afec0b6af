#include "host/ServePeer.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>

namespace {

// The owner of the socket whose local end is `peer` and remote end `local`.
bool ownerOf(const sockaddr_in& peer, const sockaddr_in& local, unsigned& uid) {
    const int netlink = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (netlink < 0) return false;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST;
    ask.request.sdiag_family = AF_INET;
    ask.request.sdiag_protocol = IPPROTO_TCP;
    ask.request.idiag_states = ~0u;
    ask.request.id.idiag_sport = peer.sin_port;
    ask.request.id.idiag_dport = local.sin_port;
    std::memcpy(ask.request.id.idiag_src, &peer.sin_addr, sizeof peer.sin_addr);
    std::memcpy(ask.request.id.idiag_dst, &local.sin_addr, sizeof local.sin_addr);
    ask.request.id.idiag_cookie[0] = ask.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    alignas(nlmsghdr) char answer[1024];
    bool found = false;
    if (::send(netlink, &ask, sizeof ask, 0) == static_cast<ssize_t>(sizeof ask)) {
        const ssize_t n = ::recv(netlink, answer, sizeof answer, 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        if (n >= static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg))) && NLMSG_OK(header, n) &&
            header->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
            uid = static_cast<const inet_diag_msg*>(NLMSG_DATA(header))->idiag_uid;
            found = true;
        }
    }
    ::close(netlink);
    return found;
}

}  // namespace

std::string servePeer(int fd) {
    sockaddr_in peer{}, local{};
    socklen_t peerLength = sizeof peer, localLength = sizeof local;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0)
        return "unknown";
    unsigned uid = 0;
    if (ownerOf(peer, local, uid)) return "uid " + std::to_string(uid);
    char text[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return std::string("address ") + text;
}
