#pragma once
// The installation's kind as the local settings describe it.

#include <string>

class KZPI_Base {
public:
    // The server's temporary directory: "sTempDirectory" of the section
    // "Base", else the system's, made when missing. False when there is none.
    bool getOmbrelTempDirectory(std::string& directory) const;

    // Non-zero when this installation is of the central-server platform
    // type: bit value 2 of the number "nPlatformType" of the section "Base".
    int isPlatformTypeOQ() const;
    // The installation directory: "dOMBRELHOME" of the section "Base"; empty
    // when the settings do not name it.
    std::string getOmbrelDirectory() const;
    // The home directory that holds the installation's programs: the base
    // home directory ("dBASEHOME" of the section "Base"); empty when the
    // settings do not name it.
    std::string getHomeDirectory() const;
    // The local folder at which `path` is reached: `path` itself, or for a
    // share path ("\\host\share\rest") the folder "rest" under the local
    // mount that the value named "\\host\share" of the section "ShareMounts"
    // gives. False for a share without a mount, or whose rest climbs out of
    // it ("..").
    bool getLocalFolder(const std::string& path, std::string& folder) const;
};

// The platform information of the event manager's installation.
class KZPI_EventManager : public KZPI_Base {
public:
    // Non-zero on success, as every platform focus.
    int setFocus(const char* focus);
};
