#pragma once
// The audit of a change of an instance's member servers: the difference of
// the stored list and the new one, in an audit record of its own.

#include <string>

struct InstanceSettingRequest;
namespace App {
class MemberServers;
}  // namespace App

// `stored` is the stored list's text (empty: none was stored).
void auditMemberServerChange(InstanceSettingRequest& state, const std::wstring& stored, const App::MemberServers& now,
                             bool nowEmpty);
