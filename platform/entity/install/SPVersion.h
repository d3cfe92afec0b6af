#pragma once
// A service pack of the install library as a software cache's folder names
// it: "SP", the service pack's number and, after "." or "_", its minor
// version ("SP10", "SP12.3"). Numbers compare as numbers, so SP10 is above
// SP9; an empty version is below every other, SP0 included.

#include <string>

class _SPVersion {
public:
    _SPVersion() = default;
    // `name` gives the numbers when it reads as above (the "SP" in any case);
    // otherwise `servicePack` and `minorVersion` stand, and a version of no
    // name, both 0 and no update is empty. `update` names a further update of
    // the service pack, `updatePack` its number.
    _SPVersion(const std::string& name, const std::string& update, int servicePack, int minorVersion, int updatePack);

    bool empty() const { return m_empty; }
    int servicePack() const { return m_servicePack; }
    int minorVersion() const { return m_minorVersion; }

    bool operator>(const _SPVersion& other) const;

    // The service pack's text ("10", "12.3"; empty for an empty version);
    // with `withUpdate`, "." and the update's name when it has one.
    std::string ToStr(bool withUpdate) const;

private:
    bool m_empty = true;
    int m_servicePack = 0;
    int m_minorVersion = 0;
    int m_updatePack = 0;
    std::string m_update;
};
