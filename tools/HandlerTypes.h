#pragma once
// The types this folder's handler declarations name.

#include <list>
#include <string>
#include <vector>

class DBtran;
class XmlMessageHandler;
namespace EVGui {
class ClientFileInfo;
}  // namespace EVGui
namespace KzEntities {
enum EntityType : int;
}  // namespace KzEntities
namespace UpdatePatches {
class BinaryV11;
}  // namespace UpdatePatches
