/*
 * Passes a focus on to the platform settings and copies the release text of client 2 into a
 * caller's buffer.
 */
#include "platform/entity/install/KZSim.h"

#include "platform/base/Utf8Cut.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>
#include <string>

namespace {
constexpr unsigned long kCentralServerClient = 2;
}  // namespace

int KZSim::setFocus(const char* focus) { return KZPlatformInfo().setFocus(focus); }

bool KZSim::initiateGetOQReleaseVersion(char* buffer, int* size, unsigned long) {
    if (!buffer || !size || *size <= 0) return false;
    std::string release;
    unsigned long number = 0;
    if (KZSimDb::GetReleaseString(kCentralServerClient, release, number) != 0 || release.empty()) return false;
    // The size passed in counts the room with the NUL, the size passed out leaves it out, so a
    // caller reusing the variable must set it again.
    utf8CopyWithin(buffer, static_cast<size_t>(*size), release);
    *size = static_cast<int>(std::strlen(buffer));
    return true;
}
