#pragma once
// The answers of the install requests: TMMsg::GenericResp, and the readiness
// check's App::CheckClientReadinessResp around an App::GenericResp. An answer
// that cannot be encoded logs its line under `tag` and leaves `xml` empty;
// the readiness check's answer gives the encoder's status (0 when encoded).

#include <string>

void answerInstallRequest(const char* tag, long code, const std::string& text, std::string& xml);
int answerReadinessCheck(const char* tag, long code, const std::string& text, std::string& xml);
