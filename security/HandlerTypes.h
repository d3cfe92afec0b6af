#pragma once
// The types this folder's handler declarations name.

#include <functional>
#include <list>
#include <string>
#include <vector>

class BinaryBuffer;
class DBtran;
