#pragma once
// The Halvorn metadata service of the configuration library, on the
// transaction it is given (none: each call by itself): the metadata of
// Halvorns by GUID (APP_HalvornMetadata) and the default Halvorn
// configuration (APP_DefaultHalvornConfiguration). Each call answers 0, or
// the database's code (kEntityBadValue for stored metadata that does not
// decode); the text of a failure is lastError().

#include "msg/App.h"

#include <string>

class DBtran;

class LibConfig_MHJ {
public:
    explicit LibConfig_MHJ(DBtran* tran) : m_tran(tran) {}

    // Stores `metadata` under its GUID (field 1/1, which it must carry),
    // replacing what was kept for that GUID; `kind` is kept beside it
    // (`replace` is accepted for the callers).
    int AddHalvornMetaData(int kind, App::HalvornMetadata metadata, bool replace);
    // This Halvorn's metadata: what is kept under its GUID, else a record of
    // its GUID alone.
    int GetHalvornMetadata(int kind, App::HalvornMetadata& metadata);
    // The default configuration; empty when none was set.
    int GetDefaultHalvornConfiguration(std::string& configuration);
    int SetDefaultHalvornConfiguration(std::string& configuration);
    const std::string& lastError() const { return m_error; }

private:
    DBtran* m_tran;
    std::string m_error;
};
