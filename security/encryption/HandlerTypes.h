#pragma once
// The types this folder's handler declarations name.

class ClientProperties;
class EvAlertEx;
class KzcBucket;
namespace Kzc {
enum CIPHER : int;
}  // namespace Kzc
