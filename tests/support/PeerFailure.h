#pragma once
// How a scripted peer fails in place of its answer, the same for every peer:
// it closes the connection, says nothing until the caller's wait runs out, or
// sends bytes that are no frame of its protocol.

#include <string>

enum class PeerFailure { HangUp, Silence, Malformed };

// Every failure, for the cases of a table.
inline constexpr PeerFailure kPeerFailures[] = {PeerFailure::HangUp, PeerFailure::Silence, PeerFailure::Malformed};

inline const char* describe(PeerFailure failure) {
    switch (failure) {
    case PeerFailure::HangUp: return "the peer closes the connection";
    case PeerFailure::Silence: return "the peer does not answer";
    case PeerFailure::Malformed: return "the peer answers no frame";
    }
    return "";
}

// What a malformed answer sends: as many bytes as a frame header, without
// the frame's magic.
inline std::string malformedAnswer() { return std::string(32, '\x5a'); }
