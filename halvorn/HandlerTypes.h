#pragma once
// The types this folder's handler declarations name.

namespace App {
class GenericEntityResponse;
class GenericResp;
}  // namespace App
namespace EVGui {
class ROMSPropResp;
class SetPrintConfigurationReq;
}  // namespace EVGui
