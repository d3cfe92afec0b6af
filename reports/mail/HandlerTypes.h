#pragma once
// The types this folder's handler declarations name.

#include <vector>

class SeenKeys;
namespace App {
class Office365ServiceAccount;
}  // namespace App
namespace Jov {
class EmailAssociation;
class EmailDiscoverInfo;
class EmailDiscoverReq;
class EmailDiscoverResp;
class GetEmailPolicyAssociationReq;
class SetEmailPolicyAssociationReq;
}  // namespace Jov
