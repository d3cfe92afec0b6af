#pragma once
// The metadata Halvorns keep of each other, by GUID (APP_HalvornMetadata),
// and the default configuration of a new Halvorn
// (APP_DefaultHalvornConfiguration, one row). Each call runs on `tran`
// (null: the thread's connection) and answers 0 or the database's code,
// with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace HalvornMetadataRows {

// Stores the metadata of the Halvorn of the GUID, changed at `modified` (Unix seconds).
long store(const std::string& guid, int kind, const std::string& metadata, long long modified, DBtran* tran,
           std::string& error);
// This Halvorn's GUID and its metadata (null when none is stored); no row when it has no row.
long own(std::vector<DbRow>& found, DBtran* tran, std::string& error);

// The default configuration (no row when none is stored).
long defaultConfiguration(std::vector<DbRow>& found, DBtran* tran, std::string& error);
long setDefaultConfiguration(const std::string& configuration, long long modified, DBtran* tran, std::string& error);

}  // namespace HalvornMetadataRows
