#pragma once
// The reserved subclient that an agent type keeps in its backup sets, for
// what the agent leaves out.

// Its name: KZ_DO_NOT_MIGRATE, KZ_DO_NOT_ARCHIVE, KZ_DO_NOT_CONTENT_INDEX or,
// for every other agent type, KZ_DO_NOT_BACKUP.
const char* reservedSubclientName(unsigned long appType);
