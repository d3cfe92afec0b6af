#include "platform/settings/RegDiff.h"

namespace {

std::string shownValue(const KzRegistryManagerSvr::RegistryKey& key) {
    return key.isProtected ? KzRegistryManagerSvr::kMaskedValue : key.value;
}

}  // namespace

void RegGuiDiff::keyAdded(const RegistryKey& key) {
    m_diffs.push_back({KzRegistryManagerSvr::kKeyAddedMsg, {key.path, key.name, shownValue(key)}});
}

void RegGuiDiff::keyChanged(const RegistryKey& before, const RegistryKey& after) {
    m_diffs.push_back(
        {KzRegistryManagerSvr::kKeyChangedMsg, {after.path, after.name, shownValue(before), shownValue(after)}});
}

void RegGuiDiff::keyRemoved(const RegistryKey& key) {
    m_diffs.push_back({KzRegistryManagerSvr::kKeyRemovedMsg, {key.path, key.name}});
}
