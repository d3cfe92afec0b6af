#include "security/UmdsRequestTypes.h"

#include "security/EvAppUMDS.h"

#include <algorithm>
#include <array>

namespace {

// Each family adds the rows of the types its workers serve.
constexpr std::array<UmdsRequestType, 0> kRequestTypes{};

}  // namespace

const UmdsRequestType* findUmdsRequestType(unsigned long messageType) {
    const auto found = std::find_if(kRequestTypes.begin(), kRequestTypes.end(),
                                    [&](const UmdsRequestType& type) { return type.messageType == messageType; });
    return found == kRequestTypes.end() ? nullptr : &*found;
}
