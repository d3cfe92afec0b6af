#pragma once
// Replication pairs as the list and action handlers see them.

// A pair is visible when it is found and neither deleted, uninstalled,
// hidden nor pseudo.
bool isVisiblePair(unsigned long pairId, void* tran = nullptr);
