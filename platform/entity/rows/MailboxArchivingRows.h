#pragma once
// The clients of the mailbox-archiving screens: each client once, with its
// agent's first live subclient's instance and backup set. Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace MailboxArchivingRows {

// The clients of the Exchange archiver agents, by name: client, agent type,
// instance, backup set, client name, instance name.
long archiverClients(DBtran* tran, std::vector<DbRow>& found, std::string& error);
// The same rows for the clients whose mailbox-archiving agent has the
// property "Mailbox Domain" `domain`.
long domainClients(DBtran* tran, const std::string& domain, std::vector<DbRow>& found, std::string& error);

}  // namespace MailboxArchivingRows
