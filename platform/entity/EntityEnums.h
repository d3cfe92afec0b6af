#pragma once
// Enumerations of stored entity values. Their numbers are the stored values.

namespace App {
enum DistributedClusterType : int {};
enum CloudAppsInstanceType : int {};
}  // namespace App

namespace KzEntities {
enum EntityType : int {};
}

namespace KZGui {
// A notification type of an alert: one bit of a rule's notification mask.
enum NotificationType : int {};
}  // namespace KZGui

namespace TMMsg {
enum InstallOSType : int {};
}

namespace Jov {
enum EmailDiscoverByType : int {};
enum ListPropertyLevels : int {};
}  // namespace Jov

enum KZ_FILTERS_TYPES : int {};
// A component property: the kind of component that owns it, the kind of its value.
enum ComponentTypeEnum : int {};
enum PROPERTY_ENUM : int {};

namespace Common {
// What a configuration request does to its object.
enum class OperationType : int { Add = 1, Delete = 2, Update = 3 };
}  // namespace Common
