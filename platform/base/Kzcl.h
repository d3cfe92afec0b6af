#pragma once
// The version of this library, as the version library reports it.

class Kzcl {
public:
    // 0; the version is built into the library.
    static int init();
    // The version text; both numbers select nothing here.
    static const char* get_version(int, int);
};
