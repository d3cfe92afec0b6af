#include "platform/entity/classes/ClientGroupSettings.h"

namespace {

namespace Property = ClientGroupSettingProperty;
constexpr int kClientGroupComponent = 8;
constexpr int kTextKind = 1, kNumberKind = 7;

}  // namespace

ClientGroupSetting::~ClientGroupSetting() = default;

int ClientGroupSetting::read(unsigned long property, unsigned long& number, long long& longValue, std::string& text,
                             void* tran) {
    unsigned long flags = 0;
    std::string error;
    return getComponentProp(property, static_cast<ComponentTypeEnum>(kClientGroupComponent), m_clientGroupId,
                            static_cast<PROPERTY_ENUM>(kNumberKind), number, longValue, text, flags, 0, error, tran);
}

int ClientGroupSetting::write(unsigned long property, int dataType, unsigned long number, long long longValue,
                              const std::string& text, void* tran) {
    unsigned long rowId = 0;
    std::string error;
    return setComponentProp(rowId, property, static_cast<ComponentTypeEnum>(kClientGroupComponent), m_clientGroupId,
                            static_cast<PROPERTY_ENUM>(dataType), number, longValue, text, error, false, tran);
}

int ClientGroupSetting::readNumber(unsigned long property, unsigned long& value, void* tran) {
    long long longValue = 0;
    std::string text;
    return read(property, value, longValue, text, tran);
}

int ClientGroupSetting::readFlag(unsigned long property, bool& value, void* tran) {
    unsigned long number = 0;
    const int status = readNumber(property, number, tran);
    if (status == 0) value = number != 0;
    return status;
}

int ClientGroupSetting::readText(unsigned long property, std::string& value, void* tran) {
    unsigned long number = 0;
    long long longValue = 0;
    return read(property, number, longValue, value, tran);
}

int ClientGroupSetting::readLong(unsigned long property, long long& value, void* tran) {
    unsigned long number = 0;
    std::string text;
    return read(property, number, value, text, tran);
}

int ClientGroupSetting::writeNumber(unsigned long property, unsigned long value, void* tran) {
    return write(property, kNumberKind, value, 0, "", tran);
}

int ClientGroupSetting::writeText(unsigned long property, const std::string& value, unsigned long number, void* tran) {
    return write(property, kTextKind, number, 0, value, tran);
}

int ClientGroupSetting::writeLong(unsigned long property, long long value, void* tran) {
    return write(property, kNumberKind, 0, value, "", tran);
}

ClientGroupUpdateAgent::~ClientGroupUpdateAgent() = default;
int ClientGroupUpdateAgent::setClientGroupUA(unsigned long agentId, void* tran) {
    return writeNumber(Property::kUpdateAgent, agentId, tran);
}

ClientGroupAuth::~ClientGroupAuth() = default;
int ClientGroupAuth::setMSSQLOverrideGlobalAuth(unsigned long value, void* tran) {
    return writeNumber(Property::kSqlOverrideGlobalAuth, value != 0, tran);
}
int ClientGroupAuth::setMSSQLUseWindowsAuth(unsigned long value, void* tran) {
    return writeNumber(Property::kSqlUseWindowsAuth, value != 0, tran);
}
int ClientGroupAuth::setMSSQLUserName(const std::string& name, void* tran) {
    return writeText(Property::kSqlUserName, name, 0, tran);
}
int ClientGroupAuth::setMSSQLUserPassword(const std::string& storedPassword, void* tran) {
    return writeText(Property::kSqlUserPassword, storedPassword, 0, tran);
}
int ClientGroupAuth::getMSSQLOverrideGlobalAuth(unsigned long& value, void* tran) {
    return readNumber(Property::kSqlOverrideGlobalAuth, value, tran);
}
int ClientGroupAuth::getMSSQLUseWindowsAuth(unsigned long& value, void* tran) {
    return readNumber(Property::kSqlUseWindowsAuth, value, tran);
}
int ClientGroupAuth::getMSSQLUserName(std::string& name, void* tran) {
    return readText(Property::kSqlUserName, name, tran);
}
int ClientGroupAuth::getMSSQLUserPassword(std::string& storedPassword, void* tran) {
    return readText(Property::kSqlUserPassword, storedPassword, tran);
}

ClientGroupWebSearchServer::~ClientGroupWebSearchServer() = default;
int ClientGroupWebSearchServer::setClientGroupWebSearchServer(unsigned long& clientId, void* tran) {
    return writeNumber(Property::kWebSearchServer, clientId, tran);
}

KzAccountsSSOLogin::~KzAccountsSSOLogin() = default;
int KzAccountsSSOLogin::setKzAccountsSSOUrl(std::string& url, bool flag, void* tran) {
    return writeText(Property::kSsoLoginUrl, url, flag ? 1 : 0, tran);
}

ClientGroupSLAParams::~ClientGroupSLAParams() = default;
int ClientGroupSLAParams::setClientGroupSLAPeriod(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaPeriod, value, tran);
}
int ClientGroupSLAParams::setClientGroupSystemDefaultSLA(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaSystemDefault, value != 0, tran);
}
int ClientGroupSLAParams::setClientGroupSLACopyRedundancy(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaCopyRedundancy, value, tran);
}
int ClientGroupSLAParams::setClientGroupSLACopyFallenBehindDays(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaCopyFallenBehindDays, value, tran);
}
int ClientGroupSLAParams::setClientGroupRPOMinutes(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaRpoMinutes, value, tran);
}
int ClientGroupSLAParams::setClientGroupRTOMinutes(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaRtoMinutes, value, tran);
}
int ClientGroupSLAParams::setClientGroupExcludeFromSLA(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaExclude, value != 0, tran);
}
int ClientGroupSLAParams::setClientGroupReEnableSLAInterval(unsigned long& value, void* tran) {
    return writeNumber(Property::kSlaReEnableInterval, value, tran);
}
int ClientGroupSLAParams::setClientGroupExcludeSLAReason(std::string& reason, void* tran) {
    return writeText(Property::kSlaExcludeReason, reason, 0, tran);
}

ClientGroupCachingParams::~ClientGroupCachingParams() = default;
int ClientGroupCachingParams::setClientSideCaching(unsigned long value, void* tran) {
    return writeNumber(Property::kClientSideCaching, value != 0, tran);
}

ClientGroupAdminControl::~ClientGroupAdminControl() = default;
int ClientGroupAdminControl::setClientGroupShowDLP(unsigned long value, void* tran) {
    return writeNumber(Property::kShowDlp, value != 0, tran);
}

ClientGroupQuotaLimit::~ClientGroupQuotaLimit() = default;
int ClientGroupQuotaLimit::getClientGroupQuotaLimit(long long& limit, void* tran) {
    return readLong(Property::kQuotaLimit, limit, tran);
}
int ClientGroupQuotaLimit::setClientGroupQuotaLimit(const long long& limit, void* tran) {
    return writeLong(Property::kQuotaLimit, limit, tran);
}

ClientGroupJobThrottleParams::~ClientGroupJobThrottleParams() = default;
int ClientGroupJobThrottleParams::isLimitRunningJobs(bool& value, void* tran) {
    return readFlag(Property::kLimitRunningJobs, value, tran);
}
int ClientGroupJobThrottleParams::setLimitRunningJobs(bool value, void* tran) {
    return writeNumber(Property::kLimitRunningJobs, value ? 1 : 0, tran);
}
int ClientGroupJobThrottleParams::isExcludeImmediateJobsForThrottle(bool& value, void* tran) {
    return readFlag(Property::kExcludeImmediateJobs, value, tran);
}
int ClientGroupJobThrottleParams::excludeImmediateJobsForThrottle(bool value, void* tran) {
    return writeNumber(Property::kExcludeImmediateJobs, value ? 1 : 0, tran);
}
int ClientGroupJobThrottleParams::getClientGroupJobThrottleDataThreshold(unsigned long& value, void* tran) {
    return readNumber(Property::kJobThrottleDataThreshold, value, tran);
}
int ClientGroupJobThrottleParams::setClientGroupJobThrottleDataThreshold(unsigned long value, void* tran) {
    return writeNumber(Property::kJobThrottleDataThreshold, value, tran);
}
int ClientGroupJobThrottleParams::getClientGroupJobThrottleLogThreshold(unsigned long& value, void* tran) {
    return readNumber(Property::kJobThrottleLogThreshold, value, tran);
}
int ClientGroupJobThrottleParams::setClientGroupJobThrottleLogThreshold(unsigned long value, void* tran) {
    return writeNumber(Property::kJobThrottleLogThreshold, value, tran);
}

ClientGroupJobParams::~ClientGroupJobParams() = default;
int ClientGroupJobParams::getClientGroupJobPriority(unsigned long& value, void* tran) {
    return readNumber(Property::kJobPriority, value, tran);
}
int ClientGroupJobParams::setClientGroupJobPriority(unsigned long value, void* tran) {
    return writeNumber(Property::kJobPriority, value, tran);
}
