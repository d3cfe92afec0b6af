#include "platform/entity/classes/AdaptersBase.h"

#include "platform/entity/EntityAccess.h"

AdaptersBase& AdaptersBase::operator=(const AdaptersBase& other) {
    m_status = other.m_status;
    m_interfaceKind = other.m_interfaceKind;
    m_error = other.m_error;
    return *this;
}

AdaptersBase::~AdaptersBase() = default;

AdaptersInterface* AdaptersBase::getAdaptersInterface() {
    unavailable("AdaptersBase::getAdaptersInterface");
    return nullptr;
}

std::string AdaptersBase::getErrorString() { return m_error; }

int AdaptersBase::getActiveApplicationInfo(unsigned long, const std::string&, unsigned long&, unsigned long&,
                                           std::string&, void*) {
    return unavailable("AdaptersBase::getActiveApplicationInfo");
}

int AdaptersBase::unavailable(const char* operation) {
    m_status = EntityAccess::unavailable(m_error, operation);
    return m_status;
}

int AdaptersBase::fail(int status, const std::string& text) {
    m_status = status;
    m_error = text;
    return status;
}
