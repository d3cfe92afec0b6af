#pragma once
// The subclient policies as stored: each is a backup set of application type
// 1030 in the default instance of the central server's client (2), with its
// default subclient; its agent type is the backup set's property
// "SubclientPolicyjOVType", its creator "Subclient Policy Creator Id". A
// backup set follows a policy by its property kSubclientPolicyProperty.

#include <string>
#include <vector>

class DBtran;

namespace SubclientPolicyStore {

constexpr unsigned long kPolicyClient = 2;
// The name is taken by another policy.
constexpr int kPolicyExists = 50209;

// Creates policy `name` for agent type `agentType`; 0 with its id in
// `policyId`, kPolicyExists when the name is taken, else a failure with its
// text in `error`. Whole or nothing.
int create(const std::string& name, unsigned long agentType, unsigned long& policyId, DBtran* tran, std::string& error);
// Stores a copy of policy `sourceId` under `name`: its settings and its
// subclients with their properties. As create.
int clone(unsigned long sourceId, const std::string& name, unsigned long& newId, DBtran* tran, std::string& error);
// Removes the policy, its subclients and its settings on `tran`.
int remove(unsigned long policyId, DBtran* tran, std::string& error);
// Records the user who created the policy.
int setCreatorId(unsigned long policyId, unsigned long userId, DBtran* tran, std::string& error);
// The backup sets that follow the policy, in id order.
int followers(unsigned long policyId, std::vector<unsigned long>& backupSets, DBtran* tran, std::string& error);
// Whether `policyId` names a policy.
bool exists(unsigned long policyId, DBtran* tran);

}  // namespace SubclientPolicyStore
