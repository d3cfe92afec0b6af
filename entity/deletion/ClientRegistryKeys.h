#pragma once
// Registry keys of a client saved from the client property request: each
// difference gets an audit record of its own, for that client under the
// request client's name, and a comment on the request's alert. False,
// logged, when the keys could not be saved.

#include <string>

class EvAlertEx;
class LegacyCall;
namespace EVGui {
class RegistryTaskResp;
}

bool saveClientRegistryKeys(LegacyCall& call, EvAlertEx& alert, unsigned long clientId, const std::string& shownName,
                            EVGui::RegistryTaskResp& keys);
