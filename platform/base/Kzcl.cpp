#include "platform/base/Kzcl.h"

namespace {
// The release of this library: its major version, service pack and build.
constexpr char kLibraryVersion[] = "11.0.0(BUILD80)";
}  // namespace

int Kzcl::init() { return 0; }

const char* Kzcl::get_version(int, int) { return kLibraryVersion; }
