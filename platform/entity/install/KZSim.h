#pragma once
// The installer's view of the central server: its release, the name of the
// simAllOmbrelRel row its client (2) names.

class KZSim {
public:
    // Non-zero on success, as every platform focus.
    int setFocus(const char* focus);
    // The release text into `buffer` of `*size` bytes, cut between two
    // characters with its NUL; `*size` becomes its length. False when the
    // central server names no release or it cannot be read.
    bool initiateGetOQReleaseVersion(char* buffer, int* size, unsigned long);
};
