#pragma once
// The activity switches of clients' agents (APP_ActivityControl): a row per
// activity type, the defaults being the row of no entity at all. Each call
// runs on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include <string>

class DBtran;

namespace ActivityControlRows {

// Removes the switches of the client's agent.
long removeAgent(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error);
// Gives the client's agent (0: the client) the default activity types,
// enabled, keeping the switches it has.
long addDefaults(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error);

}  // namespace ActivityControlRows
