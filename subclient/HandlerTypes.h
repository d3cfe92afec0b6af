#pragma once
// The types this folder's handler declarations name.

#include <cstdint>

namespace App {
enum ListOperationType : int;
}  // namespace App
