#pragma once
// The listening side of the scripted peers: a socket on 127.0.0.1 with a
// port of the system's choice, and a pipe that tells the serving thread to
// stop.

#include <cstdint>

// Listens and opens the stop pipe; the port. Throws when it cannot.
uint16_t listenOnLoopback(int& listener, int stop[2], const char* peerName);
// Tells the serving thread to stop (it polls stop[0]).
void signalStop(const int stop[2]);
void closeLoopback(int listener, const int stop[2]);
