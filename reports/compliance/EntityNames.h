#pragma once
// The names of the entities whose ids an XML text carries, written beside
// them by the server's procedure.

#include <string>

class DBtran;

// Replaces `xml` by the procedure's document (an empty one leaves it as it
// was); true when the procedure failed, which it logs.
bool EntityIdToNameConverter(std::string& xml, DBtran* tran);
