#include "platform/base/KZDate.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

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
    return EntityAccess::setReferenceTime(*this, state_, time.toUnixTime());
}
