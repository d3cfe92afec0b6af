#pragma once
// The reference-copy client of a compliance-director policy.

class FkMessageBase;
struct ComplianceRequest;

// After the policy's procedure: a policy created (operation 1) whose options
// ask for a reference copy gets a pseudo client of its name, on the
// request's transaction. 0, or -1 when the client cannot be created.
int createReferenceCopyClient(const ComplianceRequest& call, FkMessageBase& request);
