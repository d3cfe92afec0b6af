#pragma once
// The ER destination of the Halvorn: the storage policy (archive group) its
// ER data goes to, kept as the global parameter "ERArchiveGroup".

class ERAppId {
public:
    // 0 with the group, KZGP_NOT_FOUND when none is set (the group left as it
    // was), or the settings' code.
    int getERArchiveGroup(unsigned long& group, void* tran = nullptr);
    int setERArchiveGroup(unsigned long group, void* tran = nullptr);
};
