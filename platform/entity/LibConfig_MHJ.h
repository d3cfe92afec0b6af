#pragma once
// The Halvorn metadata service of the configuration library: works in the
// transaction it is given.

#include "msg/App.h"

#include <string>

class DBtran;

class LibConfig_MHJ {
public:
    explicit LibConfig_MHJ(DBtran* tran) : m_tran(tran) {}

    int AddHalvornMetaData(int halvornId, App::HalvornMetadata metadata, bool replace);
    int GetHalvornMetadata(int halvornId, App::HalvornMetadata& metadata);
    int GetDefaultHalvornConfiguration(std::string& configuration);
    int SetDefaultHalvornConfiguration(std::string& configuration);

private:
    DBtran* m_tran;
};
