#pragma once
// The types this folder's handler declarations name.

#include <list>
#include <vector>

class DBtran;
class EvMessageContainer;
