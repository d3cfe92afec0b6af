#pragma once
// Taking down the network shares of a deleted file-system subclient: each
// share row gets its "being deleted" status bit in the caller's transaction,
// and its server a work item asking it to drop the share. The work item is a
// row of the same transaction, so a rolled-back deletion announces nothing.

class DBtran;

// True when every share of the subclient was read (whatever each one's
// deletion gave); false when reading them failed.
bool DeleteVornexShareForSubclient(int subclientId, unsigned long localeId, DBtran* tran);
// True when the share was marked and its server's work item queued.
bool DeleteVornexShare(int shareId, int serverClientId, unsigned long localeId, DBtran* tran);
bool MarkVornexShareAsDeleted(int shareId, unsigned long localeId, DBtran* tran);
bool SendWQTokenToVornexServer(int shareId, int serverClientId, unsigned long localeId);
