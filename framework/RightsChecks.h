#pragma once
// The rights checks that the legacy property handlers share. Each answers 1
// when the user may go on; on a refusal it answers the console (or fills
// `responseText`), logs and raises the security alert, and answers 0.

#include <string>

class EvAlertEx;
struct MessageInfo;

// May the user manage the agent that `alert` names?
int appTypeSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                            std::string* responseText);
// May the user manage the client that `alert` names?
int clientSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation);
// canManageRarazize of the request's user on `halvornId`: true, else false
// with the security manager's text in `refusal`, after the line "User [NAME]
// does not have [Manager Application] permissions for Rarazize" under `tag`
// at `level` (1: an error line). It answers nothing and raises no alert.
bool mayManageRarazize(const MessageInfo* info, long halvornId, const char* tag, int level, std::string& refusal);
// May the user manage the central server of the Halvorn that `alert` names?
int HalvornPropSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                             std::string* responseText, bool raiseAlert);
// HalvornPropSecurityCheck for a Halvorn-wide settings request of `userId`,
// raising the settings' denial alert (1020, condition 7) on a refusal.
int HalvornSettingsSecurityCheck(MessageInfo* info, unsigned long userId, const char* tag, const char* operation);
// Whether the requests of `userId` are served at all: false, with the
// refusal's text in `refusal`, for a user whose account is disabled and for
// one whose row cannot be read. No user (0) and a user the server does not
// know are left to the request's own checks.
bool callerServed(unsigned long userId, std::string& refusal);
// The capability value of the client and group list queries for two request numbers.
void GetCapabilityBits(unsigned long first, unsigned long second, unsigned long& capability);
