#pragma once
// Who is at the other end of a loopback connection, for the strangers'
// pool: "uid N", the local user owning the peer's socket (asked of the
// kernel's socket table), else "address A" when the kernel does not say.

#include <string>

std::string servePeer(int fd);
