#include "platform/entity/media/ERAppId.h"

#include "platform/settings/KZGlobalParam.h"

namespace {
constexpr char kArchiveGroup[] = "ERArchiveGroup";
}  // namespace

int ERAppId::getERArchiveGroup(unsigned long& group, void* tran) {
    return KZGlobalParam().get(kArchiveGroup, group, tran);
}

int ERAppId::setERArchiveGroup(unsigned long group, void* tran) {
    return KZGlobalParam().set(kArchiveGroup, group, tran);
}
