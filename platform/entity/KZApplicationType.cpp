#include "platform/entity/EntityClasses.h"

KZApplicationType::KZApplicationType(unsigned long clientId, unsigned long appTypeId) {
    state_.clientId = clientId;
    state_.id = appTypeId;
}

void KZApplicationType::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                              unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int KZApplicationType::initAll(void*) { return 0; }

KZApplicationType& KZApplicationType::operator=(const KZApplicationType& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}
