#pragma once
// The settings of a client or client group (NetworkSettingOwner): its
// firewall restrictions and options (APP_Firewall, App_FirewallOptions, a
// group's rows of flag 4 left to other writers), its throttling
// (APP_NetworkThrottle, APP_NetworkThrottleOptions and the switch "Network
// Throttle Enabled"), its HTTP proxy (APP_HTTPProxySettings), its activity
// control (APP_ActivityControl) and its role associations
// (UMRoleAssociations). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"
#include "platform/entity/NetworkSettingOwner.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;

namespace EntitySettingRows {

using Owner = NetworkSettingOwner;

// Runs `body` in one savepoint of `tran`, undone when it fails; 0 or the failing status with `error`.
long allOrNothing(DBtran* tran, std::string& error, const std::function<long()>& body);

// The owner's restrictions in order: forClientId, forClientGroupId, the name
// of that client or group, restrictionType.
long restrictions(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long removeRestrictions(const Owner& owner, DBtran* tran, std::string& error);
// A restriction toward a client (`clientId`) or a group (`groupId`), the other 0.
long addRestriction(const Owner& owner, long long clientId, long long groupId, long long restrictionType, DBtran* tran,
                    std::string& error);

// The owner's firewall options as stored, in the columns' order.
struct FirewallOptions {
    long long isDMZ, tunnelConnectionPort, keepAliveSeconds, tunnelInitSeconds, forceSSL, lockDown, bindOpenPortsOnly,
        isRoamingClient;
    DbValue extendedProperties;
};
// The owner's first options row: the numbers of FirewallOptions, extendedProperties.
long options(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long removeOptions(const Owner& owner, DBtran* tran, std::string& error);
long addOptions(const Owner& owner, const FirewallOptions& options, DBtran* tran, std::string& error);
// The owner's first options row: id, extendedProperties ('' when none).
long extendedProperties(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long setExtendedProperties(long long optionsId, const std::string& text, DBtran* tran, std::string& error);
// A new options row of the owner holding only the extended properties.
long addExtendedProperties(const Owner& owner, const std::string& text, DBtran* tran, std::string& error);

// The owner's throttling destinations in order: forClientId, forClientGroupId, the name of that client or group.
long throttleDestinations(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long removeThrottleDestinations(const Owner& owner, DBtran* tran, std::string& error);
long addThrottleDestination(const Owner& owner, long long clientId, long long groupId, DBtran* tran,
                            std::string& error);
// The owner's first throttling schedule (NetworkThrottleOptions).
long throttleSchedule(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long removeThrottleSchedules(const Owner& owner, DBtran* tran, std::string& error);
long addThrottleSchedule(const Owner& owner, const std::string& text, DBtran* tran, std::string& error);
// The owner's newest current "Network Throttle Enabled" (attrVal; no row when none is stored).
long throttleSwitch(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// The owner's HTTP proxy settings (no row when none are stored).
long proxySettings(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long setProxySettings(const Owner& owner, const std::string& text, DBtran* tran, std::string& error);

// Sets whether the owner's activity of the type is enabled, now, with no time to enable it again.
long setActivity(const Owner& owner, long long activityType, int enabled, DBtran* tran, std::string& error);

// One role association of the owner: the user or user group and the role.
long removeRole(const Owner& owner, long long userId, long long groupId, long long roleId, DBtran* tran,
                std::string& error);
long addRole(const Owner& owner, long long userId, long long groupId, long long roleId, DBtran* tran,
             std::string& error);

}  // namespace EntitySettingRows
