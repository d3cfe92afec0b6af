#pragma once
// The rights of a user on the clients that a change of a group's members
// adds or removes: Sec_canAddClientToClientGroup says whether the stricter
// capability applies, Sec_getClientListDontHaveCap names the clients on
// which the user lacks it (removals need Agent Management).

#include <list>
#include <string>

class DBtran;

// 0 when the user may make the change; else Msg::DatabaseError (the check could
// not run), the procedure's refusal code, Msg::UserLacksCapability naming the clients, or
// a database status, with `errorText` for the answer.
int checkClientGroupMemberRights(long userId, const std::string& userName, unsigned long groupId,
                                 unsigned long localeId, const std::string& requestXml,
                                 const std::list<unsigned long>& added, const std::list<unsigned long>& removed,
                                 DBtran* tran, std::string& errorText);

// The security alert of a refused client-group change: alert 7 about the
// caller, condition 12, with `comment`.
void raiseClientGroupSecurityAlert(long userId, const std::string& comment);
