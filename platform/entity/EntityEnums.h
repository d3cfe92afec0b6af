#pragma once
// Enumerations of stored entity values. Their numbers are the stored values.

namespace App {
enum DistributedClusterType : int {};
enum CloudAppsInstanceType : int {};
}
