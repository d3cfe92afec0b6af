#include "platform/event/EvExternal.h"

#include <atomic>

namespace {

std::atomic<EvExternal::MemberServerReader> oneDriveReader{nullptr};

}  // namespace

void EvExternal::setOneDriveMemberServerReader(MemberServerReader reader) { oneDriveReader = reader; }

bool EvExternal::GetOffice365OneDriveV2MemberServer(Jov::GetOffice365OneDriveV2MemberServerResp& reply, int clientId,
                                                    int) {
    const MemberServerReader reader = oneDriveReader;
    return reader && reader(reply, static_cast<uint32_t>(clientId));
}
