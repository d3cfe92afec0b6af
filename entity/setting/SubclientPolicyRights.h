#pragma once
// The rights on one subclient policy, asked on its entity path (client 2,
// the policy agent, the default instance, the policy), and the text of a
// refusal.

#include <string>

class EvEvent;

namespace SubclientPolicyRights {

enum Permission : int { CreatePolicy = 174, EditPolicy = 175, DeletePolicy = 176, EditAssociations = 177 };

bool allowed(int permission, unsigned long userId, unsigned long policyId, long locale);

// The client and agent type that backup set `backupSetId` belongs to, from
// its own rows; false when it has none.
bool backupSetOwner(unsigned long backupSetId, unsigned long& clientId, unsigned long& appType);

// "User ... may not ... on policy ..." in the event's locale.
std::string refusal(EvEvent& event, const std::string& userName, unsigned long right, const std::string& policyName);

}  // namespace SubclientPolicyRights
