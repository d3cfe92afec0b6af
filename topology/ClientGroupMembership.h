#pragma once
// The members of a group as stored, and the alert comments and audit
// parameters of a change of them.

#include <list>

class DBtran;
class EvAlertEx;
class EvGuiAudit;
class EvMessageContainer;

// The group's members (client ids) of the local Halvorn into `members`: 0, a
// group without members too, or the read's failure.
int readGroupMembers(unsigned long groupId, DBtran* tran, std::list<unsigned long>& members);

// One alert comment and one audit parameter per client, in list order.
void ProcessClientListForAlertNAudit(const std::list<unsigned long>& clients, EvAlertEx& alert, EvGuiAudit& audit,
                                     EvMessageContainer& container, bool added);
