#pragma once
// The types this folder's handler declarations name.

class DBtran;
enum eOstrandSurveyStatus : int;
namespace KZGui {
enum MetricServiceMsgType : int;
}  // namespace KZGui
