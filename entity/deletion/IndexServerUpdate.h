#pragma once
// Tells the index servers of a content-indexing policy to drop a deleted
// subclient, in the deletion's transaction.

class DBtran;

// True when every policy found was handled; a policy whose index server is 0
// is passed over.
bool ModifyIndexServerForCI(unsigned long ciPolicyId, DBtran* tran, int subclientId);
