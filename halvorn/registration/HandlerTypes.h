#pragma once
// The types this folder's handler declarations name.

class DBtran;
namespace EVGui {
class Fk2CellRegReq;
class Fk2RemoveCellRegReq;
}  // namespace EVGui
