#pragma once
// The product's base installation as the local settings describe it.

#include <string>

class KZPI_PlatformBase {
public:
    // The base home directory: "dBASEHOME" of the section "Base"; empty
    // when the settings do not name it.
    std::string getBaseHomeDirectory() const;
};
