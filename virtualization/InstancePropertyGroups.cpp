#include "virtualization/InstanceSettings.h"

const std::vector<InstancePropertyGroup>& instancePropertyGroups() {
    static const std::vector<InstancePropertyGroup> groups{applyHypervisorSettings};
    return groups;
}
