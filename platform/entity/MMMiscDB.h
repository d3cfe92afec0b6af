#pragma once
// The media manager's reads of the client table.

struct APP_Client_t;

class MMMiscDB {
public:
    // The client's row, outside any transaction: 0, 100 when there is none,
    // else the database's code.
    static int getClientInfo(int clientId, APP_Client_t& client);
};
