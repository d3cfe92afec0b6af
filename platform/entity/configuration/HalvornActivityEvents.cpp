// The information events of the Halvorn's activity types, by type and switch.

#include "catalogue/ActivityType.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/configuration/EntityPropertyServices.h"

namespace {

struct ActivityEvents {
    unsigned long activityType;
    unsigned long enabled, disabled;
};

constexpr ActivityEvents kActivityEvents[] = {
    {ActivityType::Backup, Msg::HalvornBackupActivityEnabled, Msg::HalvornBackupActivityDisabled},
    {ActivityType::Restore, Msg::HalvornRestoreActivityEnabled, Msg::HalvornRestoreActivityDisabled},
    {ActivityType::DeduplicationDatabase, Msg::HalvornDdbActivityEnabled, Msg::HalvornDdbActivityDisabled},
};

}  // namespace

unsigned long LibConfigAppHalvornProp::getActivityInfoEvent(unsigned long activityType, bool enabled) const {
    for (const ActivityEvents& events : kActivityEvents)
        if (events.activityType == activityType) return enabled ? events.enabled : events.disabled;
    return 0;
}
