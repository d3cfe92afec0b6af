#pragma once
// Names of stored properties that both the procedure bodies and the entity
// classes read.

// A backup set that follows a subclient policy holds the policy's id under
// this name (APP_BackupSetProp).
constexpr const char* kSubclientPolicyProperty = "Associated subclient Policy";
