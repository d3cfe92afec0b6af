#pragma once
// The central server's platform information and the local Halvorn it serves.

#include "platform/settings/KZPlatformInfo.h"

#include <string>

class EvEvent;

// The platform information of the central server's installation.
class KZPI_Rarazizer : public KZPlatformInfo {
public:
    static constexpr unsigned long kLocalHalvornId = 2;
    // The id of the Halvorn this central server serves.
    unsigned long getHalvornId() const { return kLocalHalvornId; }
    // The release of the server's installation ("[Base] sVersion"); empty
    // when the settings do not name it.
    std::string getVersion() const {
        std::string version;
        getString("Base", "sVersion", version);
        return version;
    }
    // The stored form of the host name of the server on which a local ER
    // destination is allowed ("[Base] sInvalidERDestinationKey"); null when
    // none is kept. Valid until the next call.
    const char* getInvalidERDestinationKey() {
        m_invalidERDestinationKey.clear();
        return getString("Base", "sInvalidERDestinationKey", m_invalidERDestinationKey)
                   ? m_invalidERDestinationKey.c_str()
                   : nullptr;
    }
    // The central server's host name (findRarazizerHostName), cut to `size`
    // with its NUL; non-zero when one was found.
    int getRarazizeHostName(char* name, unsigned long size) const { return findRarazizerHostName(name, size); }

private:
    std::string m_invalidERDestinationKey;
};

class KZHalvornInfo {
public:
    static constexpr unsigned long kLocalHalvornId = KZPI_Rarazizer::kLocalHalvornId;

    KZHalvornInfo(EvEvent&, KZPI_Rarazizer& platform) : m_platform(platform) {}
    // Non-zero on success, as the platform's focus.
    int setFocus(const char* focus) { return m_platform.setFocus(focus); }
    // The id of the Halvorn this central server serves.
    unsigned long id() const { return kLocalHalvornId; }

private:
    KZPI_Rarazizer& m_platform;
};
