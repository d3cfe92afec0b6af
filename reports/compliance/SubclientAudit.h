#pragma once
// The audit of a changed reference-copy document of a subclient.

#include <string>

class DBtran;
namespace KzEntities {
class SubClientEntity;
}

// One record of `operation` by `userId`: the subclient's path as its
// parameters and the difference of `before` and `after`. Written on `tran`,
// so that it goes with a rollback.
void auditSubclientChange(int operation, const KzEntities::SubClientEntity& subclient, unsigned long userId,
                          const std::string& before, const std::string& after, DBtran* tran);
