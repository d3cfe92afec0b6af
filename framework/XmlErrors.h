#pragma once
// Codes and texts of the XML handlers' own failures.

constexpr long kXmlInitializeFailed = 0xB0001;
constexpr long kXmlUnserializeFailed = 0xB0002;
constexpr long kXmlRightsRefused = 0xB0005;
constexpr long kXmlDispatchFailed = 0xB0006;
constexpr long kXmlSerializeFailed = 0xB0008;

constexpr const char* kInitializeFailedText = "XML Message initilization failed";
constexpr const char* kUnserializeFailedText = "XML Message unserilization failed";
constexpr const char* kSerializeFailedText = "XML Message serilization failed";
