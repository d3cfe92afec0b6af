#pragma once
// The product's base installation as the local settings describe it.

#include <string>

class KZPI_PlatformBase {
public:
    // The base home directory: "dBASEHOME" of the section "Base"; empty
    // when the settings do not name it.
    std::string getBaseHomeDirectory() const;
    // The product's temporary directory, as KZPI_Base::getOmbrelTempDirectory.
    bool getOmbrelTempDirectory(std::string& directory) const;
};
