#pragma once
// The media manager's configuration parameters (MMConfigs rows by name).

#include <string>

class DBtran;

class MMConfigsDB {
public:
    // The parameter's value: 0 when it was read, 100 when there is no such
    // parameter, else the database's code.
    static int getConfigParamValue(const std::string& name, int& value, DBtran* tran);
};
