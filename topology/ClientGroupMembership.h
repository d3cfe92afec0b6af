#pragma once
// The alert comments and audit parameters of a change of a group's members.

#include <list>

class EvAlertEx;
class EvGuiAudit;
class EvMessageContainer;

// One alert comment and one audit parameter per client, in list order.
void ProcessClientListForAlertNAudit(const std::list<unsigned long>& clients, EvAlertEx& alert, EvGuiAudit& audit,
                                     EvMessageContainer& container, bool added);
