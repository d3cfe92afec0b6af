#pragma once
// What the virtual-server settings record of a change: the entity
// parameters of the audit record and the alert of the request.

class EvAlertEx;
class EvGuiAudit;

// The client, agent type, instance, backup set and subclient names, each as
// one parameter. A 0 backup set or subclient adds no parameter.
void addEntityNames(EvGuiAudit& audit, unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                    unsigned long backupSetId = 0, unsigned long subclientId = 0);

// Sends the alert when it has a composed text (which becomes its comment) or change comments.
void sendChangeAlert(EvAlertEx& alert);
