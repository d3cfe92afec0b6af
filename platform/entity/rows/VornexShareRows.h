#pragma once
// The network shares a subclient exports through a VORNEX server
// (APP_VORNEXExportProps). Each call runs on the caller's transaction and
// answers 0 or the database's code, with its text in `error`.

#include <string>
#include <vector>

class DBtran;

namespace VornexShareRows {

struct Share {
    int id = 0, serverClientId = 0;
};
// The subclient's shares, by id.
long sharesOf(int subclientId, std::vector<Share>& shares, DBtran* tran, std::string& error);
// Sets `statusBits` in the share's status word; `found` false (and nothing
// written) when there is no share of that id.
long addStatusBits(int shareId, long long statusBits, bool& found, DBtran* tran, std::string& error);

}  // namespace VornexShareRows
