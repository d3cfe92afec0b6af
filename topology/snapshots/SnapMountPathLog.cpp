// The log line of a snapshot mount-path text: its vCenter, ESX host and user,
// and only the length of its password.

#include "platform/log/EvDebug.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <string>

namespace {

// The characters after `key` up to `end`; empty when either is missing.
std::string partOf(const std::string& text, const char* key, char end) {
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t from = at + std::char_traits<char>::length(key);
    const size_t to = text.find(end, from);
    return to == std::string::npos ? std::string() : text.substr(from, to - from);
}

}  // namespace

void TopologySnapshotsHandlers::PrintSnapMountPath(const std::string& text) {
    const std::string vCenter = partOf(text, "{vcname:", ','), esx = partOf(text, ",esxname:", ','),
                      user = partOf(text, ",username:", ','), password = partOf(text, ",password:", '}');
    EvDebug::Error("void EvAppMgr::PrintSnapMountPath(const string&)", "MountPath VC:[%s] ESX:[%s] User:[%s][%zd]",
                   vCenter.c_str(), esx.c_str(), user.c_str(), static_cast<ssize_t>(password.size()));
}
