#include "platform/entity/ComponentLookup.h"

ComponentLookup::~ComponentLookup() = default;

int ComponentLookup::setRefTime(KZDate&) { return unavailable("ComponentLookup::setRefTime"); }

int ComponentLookup::getComponentProp(unsigned long, ComponentTypeEnum, unsigned long, PROPERTY_ENUM, unsigned long&,
                                      long long&, std::string&, unsigned long&, unsigned long, std::string&, void*) {
    return unavailable("ComponentLookup::getComponentProp");
}

int ComponentLookup::setComponentProp(unsigned long&, unsigned long, ComponentTypeEnum, unsigned long, PROPERTY_ENUM,
                                      unsigned long, long long, const std::string&, std::string&, bool, void*) {
    return unavailable("ComponentLookup::setComponentProp");
}

ClientGroupUpdateAgent::~ClientGroupUpdateAgent() = default;

int ClientGroupUpdateAgent::setClientGroupUA(unsigned long, void*) {
    return unavailable("ClientGroupUpdateAgent::setClientGroupUA");
}
