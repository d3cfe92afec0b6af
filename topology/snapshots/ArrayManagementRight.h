#pragma once
// The right the array-management requests ask of changes beyond one array:
// the Halvorn's Administrative Management (HalvornPropSecurityCheck), a
// refusal alerted as theirs (alert 1020, condition 7).

class TopologySnapshotsHandlers;
struct XmlCall;

// True when the caller may; else false with the refusal's text in `call.text`.
bool mayManageArraysOfHalvorn(TopologySnapshotsHandlers& manager, XmlCall& call, const char* tag);
