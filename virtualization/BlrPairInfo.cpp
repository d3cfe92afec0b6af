#include "virtualization/BlrPairInfo.h"

BlrPairInfo& BlrPairInfo::operator=(const BlrPairInfo& other) {
    if (this == &other) return *this;
    m_pair = other.m_pair;
    m_props = other.m_props;
    m_vmStatus = other.m_vmStatus;
    m_blockStatus = other.m_blockStatus;
    m_instanceType = other.m_instanceType;
    return *this;
}

void BlrPairInfo::fail(const std::string& text) {
    m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, kFailed);
    m_vmStatus.setstring(EVGui::VMBlockReplConfigStatusFields::errorText, text);
}
