#pragma once
// The laptop Kestrum drive feature of an invited external user group.

// Associates the group of UMDSgroups id `groupId` with the feature; a
// failure is logged, nothing is returned.
void SetKestrumDriveAssociation(int groupId);
