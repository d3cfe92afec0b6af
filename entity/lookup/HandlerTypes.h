#pragma once
// The types this folder's handler declarations name.

class DBtran;
namespace VQMGui {
class SubclientSRMProperties;
}  // namespace VQMGui
