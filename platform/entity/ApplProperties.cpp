#include "platform/entity/ApplProperties.h"

#include "platform/entity/EntityStatus.h"

#include <strings.h>
#include <algorithm>

ApplProperties::~ApplProperties() = default;

ApplProperties& ApplProperties::operator=(const ApplProperties& other) {
    m_cache = other.m_cache;
    m_caseSensitive = other.m_caseSensitive;
    return *this;
}

std::list<ApplProperty>::iterator ApplProperties::locate(const std::string& name) {
    return std::find_if(m_cache.begin(), m_cache.end(), [&](const ApplProperty& p) {
        return m_caseSensitive ? p.getName() == name : strcasecmp(p.getName().c_str(), name.c_str()) == 0;
    });
}

const ApplProperty* ApplProperties::findInPropCache(const std::string& name) const {
    auto it = const_cast<ApplProperties*>(this)->locate(name);
    return it == m_cache.end() ? nullptr : &*it;
}

void ApplProperties::addToPropCache(const std::string& name, int type, const std::string& value, int attribute) {
    m_cache.emplace_back(name, type, value, attribute);
}

int ApplProperties::delFromPropCache(const ApplProperty& property) { return delFromPropCache(property.getName()); }

int ApplProperties::delFromPropCache(const std::string& name) {
    auto it = locate(name);
    if (it == m_cache.end()) return kEntityNotFound;
    m_cache.erase(it);
    return kEntityOk;
}

int ApplProperties::updatePropCache(const ApplProperty& property) {
    auto it = locate(property.getName());
    if (it == m_cache.end())
        m_cache.push_back(property);
    else
        *it = property;
    return kEntityOk;
}

int ApplProperties::isProperty(const std::string& name, bool& present, void*) {
    present = findInPropCache(name) != nullptr;
    return kEntityOk;
}

int ApplProperties::getProperties(PropertiesList& list, void*) {
    list.clear();
    for (const ApplProperty& property : m_cache) list.add(property);
    return kEntityOk;
}

int ApplProperties::getProperty(ApplProperty& property, void*) {
    const ApplProperty* found = findInPropCache(property.getName());
    if (!found) return kEntityNotFound;
    property = *found;
    return kEntityOk;
}

std::string ApplProperties::getProperty(const std::string& name, int& error, void*) {
    const ApplProperty* found = findInPropCache(name);
    error = found ? kEntityOk : kEntityNotFound;
    return found ? found->getStringValue() : std::string();
}

int ApplProperties::setProperty(const ApplProperty& property, void* tran) {
    PropertiesList list;
    list.add(property);
    return setProperties(list, tran);
}

int ApplProperties::removeProperty(const ApplProperty& property, void* tran) {
    return removeProperty(property.getName(), tran);
}

int ApplProperties::removeProperty(const std::string& name, void* tran) {
    return removeProperties(std::list<std::string>{name}, tran);
}

// A bare cache has nothing to read its entries from.
int ApplProperties::initProperties(void*) { return kEntityNoStore; }

int ApplProperties::setProperties(const PropertiesList& list, void*) {
    for (const ApplProperty* property : list) updatePropCache(*property);
    return kEntityOk;
}

int ApplProperties::removeProperties(const PropertiesList& list, void*) {
    std::list<std::string> names;
    for (const ApplProperty* property : list) names.push_back(property->getName());
    return ApplProperties::removeProperties(names, nullptr);
}

int ApplProperties::removeProperties(const std::list<std::string>& names, void*) {
    for (const std::string& name : names) delFromPropCache(name);
    return kEntityOk;
}
