#pragma once
// The virtual-server rows that requests read beside the entity classes: the
// virtual machines' backup sets below a parent backup set (APP_VMBackupSet)
// the instances whose templates are refreshed and the machines of a backup
// set's subclients. Each call answers 0 or the database's code, with its
// text in `error`.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace VirtualServerRows {

// The backup sets of the virtual machines below the parent backup set.
long childBackupSets(unsigned long parentBackupSetId, std::vector<unsigned long>& children, DBtran* tran,
                     std::string& error);
// The first of them that is set (by machine client); nullopt for none.
long firstChildBackupSet(unsigned long parentBackupSetId, std::optional<unsigned long>& child, std::string& error);
// The instance `instanceId` when it exists, or (for 0) the live virtual-server
// instances of the template kinds (101, 102, 301, 401, 402) that have a
// subclient of agent 106 and a living allocation policy on a mapped
// datacenter, by id.
long templateInstances(long long instanceId, std::vector<unsigned long>& instances, std::string& error);
// The current machine properties (of type `propertyType`) of the subclients
// of the agent's backup set, by subclient and then in id order: subclient,
// property name, value.
long eachBackupSetMachine(unsigned long appType, unsigned long backupSetId, long long propertyType,
                          const std::function<void(const DbResult&)>& each, DBtran* tran, std::string& error);

}  // namespace VirtualServerRows
