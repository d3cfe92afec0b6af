#pragma once
// The operations on a vCenter's VM management plug-in (Jov::Record188 1#1).

namespace Jov {
enum PluginOperation : int { PLUGIN_REGISTER = 1, PLUGIN_UNREGISTER = 2 };
}  // namespace Jov
