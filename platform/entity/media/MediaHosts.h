#pragma once
// The media library's hosts: a client's MMHost row.

class DBtran;
struct MMHost_t;

class MMHostDB {
public:
    // 0 with `row` filled (zeroed first); 100 when the client has no row, or
    // the database's code.
    static int getInfo(int clientId, MMHost_t& row, DBtran* tran);
};
