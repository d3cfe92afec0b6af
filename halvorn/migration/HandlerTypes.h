#pragma once
// The types this folder's handler declarations name.

class DBtran;
enum KZActivityType : unsigned long;
namespace TMMsg {
class SqlLinkedServer;
}  // namespace TMMsg
