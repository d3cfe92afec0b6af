#pragma once
// The installation's kind as the local settings describe it.

class KZPI_Base {
public:
    // Non-zero when this installation is of the central-server platform
    // type: bit value 2 of the number "nPlatformType" of the section "Base".
    int isPlatformTypeOQ() const;
};
