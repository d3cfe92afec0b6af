// The file-replication items whose new values the end item writes.

#include "entity/AppTypeItems.h"

namespace {

using R = AppTypeRequest;
constexpr const char* kTag = AppTypeRequest::kTag;

ItemEnd logLocation(R& r) {
    const std::string wanted = r.text();
    ApplicationTypeFileReplication& agent = *r.agent<ApplicationTypeFileReplication>(true);
    std::string stored;
    if (int rc = agent.getLogFileLocation(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getLogFileLocation.", rc);
        return ItemEnd::Next;
    }
    if (wanted.empty() || wanted == stored) return ItemEnd::Next;
    r.newLogLocation = wanted;
    r.storedLogLocation = stored;
    r.logLocationChanged = true;
    return ItemEnd::Next;
}

ItemEnd optionFlags(R& r) {
    ApplicationTypeFileReplication& agent = *r.agent<ApplicationTypeFileReplication>(true);
    unsigned long stored = 0;
    if (int rc = agent.getReplicationOptionFlags(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getReplicationOptionFlags.", rc);
        return ItemEnd::Next;
    }
    if (stored == r.number()) return ItemEnd::Next;
    r.newOptionFlags = r.number();
    r.optionFlagsChanged = true;
    return ItemEnd::Next;
}

const AppTypeItemBody kLogLocation{logLocation}, kOptionFlags{optionFlags};

}  // namespace

std::vector<AppTypeItem> replicationAppTypeItemRows() {
    return {{Item::CdrLogLocation, &kLogLocation}, {Item::ReplicationOptionFlags, &kOptionFlags}};
}
