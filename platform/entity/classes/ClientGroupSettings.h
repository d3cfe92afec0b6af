/*
 * Declares the settings of a client group as small classes, one per family of settings, over the
 * common base ClientGroupSetting. The base holds the group id and offers protected reads and
 * writes by kind of value; a derived class adds the named accessors that callers use. No setting
 * is kept in a member of these classes, so an object is a cheap handle on one group. The enum
 * gives the number that identifies each setting among the group's stored properties. Results come
 * back as an int status, with values in reference parameters.
 */
#pragma once
// Typed settings of one client group, each kept as a component property of
// the group (component type 8, ComponentPropertyStore.h). Getters answer
// kEntityNotFound (0x80001) and leave their output as it was when nothing is
// stored; every accessor takes the caller's transaction (or null) last.

#include "platform/entity/classes/ComponentLookup.h"

#include <string>

// The property numbers of the settings below (docs/DESIGN.md §9).
namespace ClientGroupSettingProperty {
// These numbers are part of the stored key, so changing one hides the values already stored under
// it: a read by the new number finds no row and answers kEntityNotFound. The enum is unscoped with
// a fixed underlying type, which lets its names be passed straight to the `unsigned long` property
// parameters.
enum : unsigned long {
    // Written by the common-property steps themselves.
    kJobsPastOperationWindow = 1038,
    kQueueConflictingJobs = 1802,
    kDiscoveryRules = 3313,
    kRevisionStamp = 3316,
    kUseClientGroupFilters = 3622,
    kForcedDownload = 3700,
    kSlaCopyRedundancy = 3304,
    kSlaCopyFallenBehindDays = 3305,
    kSlaRpoMinutes = 3306,
    kSlaRtoMinutes = 3307,
    kSlaPeriod = 3950,
    kSlaSystemDefault = 3951,
    kSlaExclude = 3952,
    kSlaReEnableInterval = 3953,
    kSlaExcludeReason = 3954,
    kSqlOverrideGlobalAuth = 3955,
    kSqlUseWindowsAuth = 3956,
    kSqlUserName = 3957,
    kSqlUserPassword = 3958,
    kWebSearchServer = 3959,
    kSsoLoginUrl = 3960,
    kClientSideCaching = 3961,
    kShowDlp = 3962,
    kQuotaLimit = 3963,
    kLimitRunningJobs = 3964,
    kExcludeImmediateJobs = 3965,
    kJobThrottleDataThreshold = 3966,
    kJobThrottleLogThreshold = 3967,
    kJobPriority = 3968,
    // Kept for the archive manager and the job manager.
    kRegionStoragePolicy = 3969,
    // Written by AdaptersInterfaceDB::setJobStartTimeForCG, which goes directly to
    // writeComponentProperty and not through a class of this header.
    kJobStartTime = 3970,
    // The update agent (software cache) whose cache the group's clients use.
    kUpdateAgent = 1300,
};
}  // namespace ClientGroupSettingProperty

// The shared reads and writes of a group's settings.
class ClientGroupSetting : public ComponentLookup {
public:
    // Only records the id; whether such a group exists is not checked here. `explicit` keeps a
    // bare number from turning into a settings object by accident.
    explicit ClientGroupSetting(unsigned long clientGroupId) : m_clientGroupId(clientGroupId) {}
    ~ClientGroupSetting() override;

    unsigned long getClientGroupId() const { return m_clientGroupId; }

protected:
    // These helpers are protected so that outside callers go through the named accessors and never
    // pass a property number of their own.
    int readNumber(unsigned long property, unsigned long& value, void* tran);
    int readFlag(unsigned long property, bool& value, void* tran);
    int readText(unsigned long property, std::string& value, void* tran);
    int readLong(unsigned long property, long long& value, void* tran);
    int writeNumber(unsigned long property, unsigned long value, void* tran);
    // A stored value has room for a number beside its text, so one call can carry both, as a URL
    // with its switch needs.
    int writeText(unsigned long property, const std::string& value, unsigned long number, void* tran);
    int writeLong(unsigned long property, long long value, void* tran);

private:
    // Hands back all three parts of a stored value; which part counts depends on the setting. It
    // is private, so derived classes have to use the typed helpers above.
    int read(unsigned long property, unsigned long& number, long long& longValue, std::string& text, void* tran);
    // The kind of value (`dataType`) appears only at this level. The protected helpers do not take
    // it, so a derived class cannot choose one that disagrees with its value.
    int write(unsigned long property, int dataType, unsigned long number, long long longValue, const std::string& text,
              void* tran);

    // There is no setter: to work on another group, construct another object.
    unsigned long m_clientGroupId;
};

// SQL Server authentication of the group's members; the password only in
// its stored (sealed) form.
class ClientGroupAuth : public ClientGroupSetting {
public:
    explicit ClientGroupAuth(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupAuth() override;

    int setMSSQLOverrideGlobalAuth(unsigned long value, void* tran);
    int setMSSQLUseWindowsAuth(unsigned long value, void* tran);
    int setMSSQLUserName(const std::string& name, void* tran);
    int setMSSQLUserPassword(const std::string& storedPassword, void* tran);
    int getMSSQLOverrideGlobalAuth(unsigned long& value, void* tran);
    int getMSSQLUseWindowsAuth(unsigned long& value, void* tran);
    int getMSSQLUserName(std::string& name, void* tran);
    int getMSSQLUserPassword(std::string& storedPassword, void* tran);
};

// The update agent of one client group; agent 0 clears it.
class ClientGroupUpdateAgent : public ClientGroupSetting {
public:
    explicit ClientGroupUpdateAgent(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupUpdateAgent() override;

    int setClientGroupUA(unsigned long agentId, void* tran);
};

// The web search server of a group, given as a client id. This class declares a setter and no
// getter.
class ClientGroupWebSearchServer : public ClientGroupSetting {
public:
    explicit ClientGroupWebSearchServer(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupWebSearchServer() override;

    // The id is taken by non-const reference, so the caller needs an `unsigned long` variable; a
    // literal or an `int` does not bind.
    int setClientGroupWebSearchServer(unsigned long& clientId, void* tran);
};

// The single-sign-on login URL with its switch (one stored value).
class KzAccountsSSOLogin : public ClientGroupSetting {
public:
    explicit KzAccountsSSOLogin(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~KzAccountsSSOLogin() override;

    // URL and switch travel in one call, so a caller that wants to change just the switch still
    // has to supply the URL.
    int setKzAccountsSSOUrl(std::string& url, bool flag, void* tran);
};

// The service-level settings of a group, each set by its own call under its own property number.
// To have several of them take effect together or not at all, pass the same open transaction to
// every call and commit it afterwards.
class ClientGroupSLAParams : public ClientGroupSetting {
public:
    explicit ClientGroupSLAParams(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupSLAParams() override;

    int setClientGroupSLAPeriod(unsigned long& value, void* tran);
    int setClientGroupSystemDefaultSLA(unsigned long& value, void* tran);
    int setClientGroupSLACopyRedundancy(unsigned long& value, void* tran);
    int setClientGroupSLACopyFallenBehindDays(unsigned long& value, void* tran);
    int setClientGroupRPOMinutes(unsigned long& value, void* tran);
    int setClientGroupRTOMinutes(unsigned long& value, void* tran);
    int setClientGroupExcludeFromSLA(unsigned long& value, void* tran);
    int setClientGroupReEnableSLAInterval(unsigned long& value, void* tran);
    // The reason is a property apart from the exclusion flag (kSlaExcludeReason beside
    // kSlaExclude), so a caller that changes one has to consider the other as well.
    int setClientGroupExcludeSLAReason(std::string& reason, void* tran);
};

class ClientGroupCachingParams : public ClientGroupSetting {
public:
    explicit ClientGroupCachingParams(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupCachingParams() override;

    int setClientSideCaching(unsigned long value, void* tran);
};

class ClientGroupAdminControl : public ClientGroupSetting {
public:
    explicit ClientGroupAdminControl(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupAdminControl() override;

    int setClientGroupShowDLP(unsigned long value, void* tran);
};

// The group's quota. It is a `long long` because `unsigned long` has only 32 bits on some
// platforms, where a limit of 5000000000 would not fit.
class ClientGroupQuotaLimit : public ClientGroupSetting {
public:
    explicit ClientGroupQuotaLimit(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupQuotaLimit() override;

    int getClientGroupQuotaLimit(long long& limit, void* tran);
    int setClientGroupQuotaLimit(const long long& limit, void* tran);
};

// Limits on the group's running jobs: two switches and two thresholds, each with a read and a
// write.
class ClientGroupJobThrottleParams : public ClientGroupSetting {
public:
    explicit ClientGroupJobThrottleParams(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupJobThrottleParams() override;

    // Set `value` to the wanted default before the call. With `false` beforehand and nothing
    // stored, the result is kEntityNotFound and `value` is still `false`.
    int isLimitRunningJobs(bool& value, void* tran);
    int setLimitRunningJobs(bool value, void* tran);
    int isExcludeImmediateJobsForThrottle(bool& value, void* tran);
    // The write that belongs to isExcludeImmediateJobsForThrottle; the flag is passed in, so the
    // same method serves for turning the exclusion on and off.
    int excludeImmediateJobsForThrottle(bool value, void* tran);
    int getClientGroupJobThrottleDataThreshold(unsigned long& value, void* tran);
    int setClientGroupJobThrottleDataThreshold(unsigned long value, void* tran);
    int getClientGroupJobThrottleLogThreshold(unsigned long& value, void* tran);
    int setClientGroupJobThrottleLogThreshold(unsigned long value, void* tran);
};

class ClientGroupJobParams : public ClientGroupSetting {
public:
    explicit ClientGroupJobParams(unsigned long clientGroupId) : ClientGroupSetting(clientGroupId) {}
    ~ClientGroupJobParams() override;

    int getClientGroupJobPriority(unsigned long& value, void* tran);
    int setClientGroupJobPriority(unsigned long value, void* tran);
};
