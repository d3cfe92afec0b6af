#pragma once
// The change request of the metrics-reporting settings (the request's class
// key 0x0D7B8DE3), run inside the settings handler's frame once its rights
// check passed.

class HalvornMetricsHandlers;
struct XmlCall;

constexpr unsigned long kSetSurveySettingsKey = 0x0D7B8DE3;

// Stores one side's settings, audits each change and starts the workers
// after the commit; answers a KZGui::GenericResp.
long updateSurveySettings(HalvornMetricsHandlers& manager, XmlCall& call);
