#pragma once
// Names of stored properties that both the procedure bodies and the entity
// classes read.

// A backup set that follows a subclient policy holds the policy's id under
// this name (APP_BackupSetProp).
constexpr const char* kSubclientPolicyProperty = "Associated subclient Policy";

// An OpenVMS client holds the client id of its proxy client under this name
// (APP_ClientProp).
constexpr const char* KZ_PROP_OPEN_VMS_PROXY_CLIENT = "OpenVMS Proxy Client";
