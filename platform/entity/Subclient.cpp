#include "platform/entity/EntityClasses.h"

Subclient::Subclient(unsigned long subclientId) { state_.id = subclientId; }

void Subclient::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                      unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int Subclient::getPropertiesCallbackUpdate(std::string name, unsigned long type, std::string value,
                                           unsigned long attribute, bool) {
    return EntityRoot::updateFromCallback(*this, name, type, value, attribute);
}

int Subclient::initAll(void*) { return 0; }

void Subclient::resetAll() {}

Subclient& Subclient::operator=(const Subclient& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}
