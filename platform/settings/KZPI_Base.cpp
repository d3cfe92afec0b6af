#include "platform/settings/KZPI_Base.h"

#include "platform/settings/KZPlatformInfo.h"

namespace {
constexpr int kCentralServerPlatform = 0x2;
}  // namespace

int KZPI_Base::isPlatformTypeOQ() const {
    return (KZPlatformInfo().getKZPlatformType() & kCentralServerPlatform) ? 1 : 0;
}
