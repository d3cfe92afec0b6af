#pragma once
// The snapshot arrays of the snapshot library that the request library reads:
// an array's control host, found by the array's name.

#include <string>

class DBtran;
struct SMControlHost_t;

class SMControlHostDB {
public:
    // The control host of the array named `arrayName` (exactly) into `host`,
    // zeroed first: its ControlHostId stays 0 when no array has that name.
    // 0, or the database's code.
    static int getInfoByArrayId(const std::string& arrayName, SMControlHost_t& host, DBtran* tran);
};
