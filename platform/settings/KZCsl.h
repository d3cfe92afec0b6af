#pragma once
// The installation's brand identity, from the machine's local settings
// (KZPlatformInfo):
//
//   [Brand]
//   nOEMID = 7
//   nMiniBrandID = 3
//   sOemName3 = Example Systems
//
// Readers return 0 when they read the value, non-zero otherwise.

#include <string>

class KZCsl {
public:
    // The OEM id and the mini-brand id; a mini-brand id that is not set reads 0.
    // Non-zero when the OEM id is not set.
    static int getOEMID(int& oemId, int& miniBrandId);
    // The brand name of a mini-brand ("sOemName<id>"); empty when none is set.
    static int getOemName(int miniBrandId, std::string& name);
};
