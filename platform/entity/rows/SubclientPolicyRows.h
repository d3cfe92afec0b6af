#pragma once
// The subclient policies: a policy is a backup set of the policy agent on
// the policy client, its agent type its property "SubclientPolicyjOVType",
// its creator its property "Subclient Policy Creator Id"; its subclients
// are the templates of the subclients of the backup sets that follow it.
// Each call runs on `tran` (null: the thread's connection) and answers 0 or
// the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace SubclientPolicyRows {

// Records the agent type of the policy.
long addAgentType(DBtran* tran, unsigned long policyId, unsigned long agentType, std::string& error);
// The policy's current agent type (no row when none).
long agentType(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error);
// A row when the backup set has a subclient of the client's agent.
long policySubclient(DBtran* tran, unsigned long policyId, unsigned long clientId, unsigned long agentType,
                     std::vector<DbRow>& found, std::string& error);
// Copies the policy's current properties but its agent type and creator to `copyId`.
long copyProperties(DBtran* tran, unsigned long policyId, unsigned long copyId, std::string& error);
// The policy's live subclients in id order: id, name.
long liveSubclients(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error);
// Copies the subclient's current properties to the live subclient of the
// same name in the backup set `copyId`.
long copySubclientProperties(DBtran* tran, const DbValue& subclientId, unsigned long copyId,
                             const std::string& subclientName, std::string& error);
// The policy's subclients, the newest first.
long subclients(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error);
// Removes the policy's properties and its backup-set row.
long removeProperties(DBtran* tran, unsigned long policyId, std::string& error);
long removePolicy(DBtran* tran, unsigned long policyId, std::string& error);
// Closes the policy's current creator and records `userId` as its creator.
long closeCreator(DBtran* tran, unsigned long policyId, std::string& error);
long addCreator(DBtran* tran, unsigned long policyId, unsigned long userId, std::string& error);
// The backup sets whose property `propertyName` names the policy, in order.
long followers(DBtran* tran, unsigned long policyId, const std::string& propertyName, std::vector<DbRow>& found,
               std::string& error);
// The live subclients of the backup sets whose property `propertyName`
// names the policy that have a deleted namesake in the policy and no live
// one, by id.
long orphanedFollowerSubclients(DBtran* tran, unsigned long policyId, const std::string& propertyName,
                                std::vector<DbRow>& found, std::string& error);
// Sets modified to now on the backup sets of the subclients that follow the policy.
long touchFollowingBackupSets(DBtran* tran, unsigned long policyId, std::string& error);

}  // namespace SubclientPolicyRows
