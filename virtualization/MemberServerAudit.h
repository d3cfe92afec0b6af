#pragma once
// The audit of a change of an instance's member servers: the difference of
// the stored list and the new one, in an audit record of its own, written
// only once the request stored all its settings.

#include <string>

struct InstanceSettingRequest;
namespace App {
class MemberServers;
}  // namespace App

// Notes the change for the audit; `stored` is the stored list's text (empty: none was stored).
void noteMemberServerChange(InstanceSettingRequest& state, const std::wstring& stored, const App::MemberServers& now,
                            bool nowEmpty);
// Writes the audits of the noted changes.
void auditMemberServerChanges(const InstanceSettingRequest& state);
