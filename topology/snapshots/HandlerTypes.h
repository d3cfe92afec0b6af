#pragma once
// The types this folder's handler declarations name.

class DBtable;
class DBtran;
