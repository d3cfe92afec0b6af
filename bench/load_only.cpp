// A process that only loads the library: linked against it like appmgr-host,
// so that the dynamic loader maps, relocates and initialises it, and exits.
// The yardstick of bench_host_request.

#include "framework/HostInterface.h"

int main(int argc, char**) {
    // A call the loader must bind keeps the library a need of the program; it never runs.
    return argc > 1000 ? static_cast<int>(streamsAnswer("")) : 0;
}
