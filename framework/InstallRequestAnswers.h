#pragma once
// The answers of the install requests: TMMsg::GenericResp, and the readiness
// check's App::CheckClientReadinessResp around an App::GenericResp. An answer
// that cannot be encoded logs its line under `tag` and leaves `xml` empty.

#include <string>

void answerInstallRequest(const char* tag, long code, const std::string& text, std::string& xml);
void answerReadinessCheck(const char* tag, long code, const std::string& text, std::string& xml);
