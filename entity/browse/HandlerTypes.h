#pragma once
// The types this folder's handler declarations name.

#include <cstdint>

class DBtran;
