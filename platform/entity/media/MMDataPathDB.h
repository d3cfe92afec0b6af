#pragma once
// The data paths of the media manager (MMDataPath rows), by drive pool.

#include <string>

class DBtran;

class MMDataPathDB {
public:
    // Removes every data path of drive pool `drivePoolId` on `tran`; none is
    // fine. 0, or the database's code with its text in `error`.
    static int deleteByDrivePoolId(long long drivePoolId, DBtran* tran, std::string* error = nullptr);
};
