#pragma once
// The types this folder's handler declarations name.

class DBtran;
enum KZActivityType : unsigned long;
namespace KzEntities {
class ProcessingInstructionInfo;
}  // namespace KzEntities
namespace TMMsg {
class SqlLinkedServer;
}  // namespace TMMsg
