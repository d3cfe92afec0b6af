#pragma once
// The installation's brand identity, from the machine's local settings
// (KZPlatformInfo):
//
//   [Brand]
//   nOEMID = 7
//   nMiniBrandID = 3
//   sOemName3 = Example Systems
//
//   [OEM 7]
//   e-mail = support@example.com
//
// The section of an OEM holds its default property values. Readers return 0
// when they read the value, non-zero otherwise.

#include <string>

class KZCsl {
public:
    // The OEM id and the mini-brand id; a mini-brand id that is not set reads 0.
    // Non-zero when the OEM id is not set.
    static int getOEMID(int& oemId, int& miniBrandId);
    // The brand name of a mini-brand ("sOemName<id>"); empty when none is set.
    static int getOemName(int miniBrandId, std::string& name);

    // The OEM id alone: true when it is set, else false with getLastError().
    bool getOEMID(int& oemId, void* tran);
    int getLastError() const { return m_lastError; }
    // The OEM's default value of the property `name`; empty when it has none.
    int GetDefSIMOEMPropValues(int oemId, const std::string& name, std::string& value, void* tran);

    // getLastError() when no OEM id is set.
    static constexpr int kOemIdNotSet = 1;

private:
    int m_lastError = 0;
};
