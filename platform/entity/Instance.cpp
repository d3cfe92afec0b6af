#include "platform/base/KZDate.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/EntityStatus.h"

#include <sstream>
#include <string>

Instance::Instance(unsigned long instanceId) { state_.id = instanceId; }

void Instance::initContentCallback(unsigned long type, std::string path) {
    addToContentCache(static_cast<int>(type), path);
}

void Instance::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive)
        setContentCaseSensitive();
    else
        setContentCaseInsensitive();
}

int Instance::initAll(void* tran) { return initContent(tran, true, false); }

void Instance::getPropertiesCallback(std::string name, unsigned long type, std::string value, unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int Instance::getPropertiesCallbackUpdate(std::string name, unsigned long type, std::string value,
                                          unsigned long attribute, bool) {
    return EntityRoot::updateFromCallback(*this, name, type, value, attribute);
}

Instance& Instance::operator=(const Instance& other) {
    ApplBackupContent::operator=(other);
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}

// The getters answer as of `time` from the property history (0: the
// current properties); the cache is read again.
int Instance::setRefTime(KZDate& time, void*) {
    if (time.toUnixTime() == state_.refTime) return kEntityOk;
    state_.refTime = time.toUnixTime();
    ApplProperties::operator=(ApplProperties());
    state_.found = state_.lookedUp = false;
    return kEntityOk;
}

// "Partition Clients" holds one "partition,client" entry per partition
// client, separated by blanks.
int DB2Instance::getNumberOfPartitionClients(int& count, void* tran) {
    std::string text;
    count = 0;
    const int rc = getPartitionClients(text, tran);
    if (rc != kEntityOk && rc != kEntityNotFound) return rc;
    std::istringstream entries(text);
    for (std::string entry; entries >> entry;) ++count;
    return kEntityOk;
}
