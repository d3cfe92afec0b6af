#pragma once
// The capability bits that owners hold, as an SQL expression: the owners'
// permissions kept under the Halvorn's pair (1, 2), permission n below 64
// as bit n.

extern const char kOwnerCapabilityBits[];
