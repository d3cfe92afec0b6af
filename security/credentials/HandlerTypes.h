#pragma once
// The types this folder's handler declarations name.

#include <set>

class _ClassDef;
class DBtran;
class EvGuiAudit;
class FkMessageBase;
namespace Common {
class UserPassword;
}  // namespace Common
