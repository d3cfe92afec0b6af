#pragma once
// The operations of a change to a stored list of global filters.

namespace App {
enum ListOperationType : int { OverWrite = 1, Add = 2, Delete = 3, Clear = 4 };
}
