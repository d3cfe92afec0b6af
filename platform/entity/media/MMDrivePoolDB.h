#pragma once
// The drive pools of the media manager (MMDrivePool rows), by the media
// server that controls them.

#include <string>
#include <vector>

class DBtran;

class MMDrivePoolDB {
public:
    // The ids of the drive pools of media server `hostClientId` in id order,
    // and their number, on `tran`: 0, or the database's code with its text
    // in `error`.
    static int getListByHostId(unsigned long hostClientId, std::vector<long long>& pools, int& count, DBtran* tran,
                               std::string* error = nullptr);
};
