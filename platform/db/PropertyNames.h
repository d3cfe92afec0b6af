#pragma once
// Names of stored properties that both the procedure bodies and the entity
// classes read.

// A backup set that follows a subclient policy holds the policy's id under
// this name (APP_BackupSetProp).
constexpr const char* kSubclientPolicyProperty = "Associated subclient Policy";

// An OpenVMS client holds the client id of its proxy client under this name
// (APP_ClientProp).
constexpr const char* KZ_PROP_OPEN_VMS_PROXY_CLIENT = "OpenVMS Proxy Client";

// The space of a software cache in bytes, as decimal text (APP_ClientProp of
// the cache's client): used now, expected after the next download, free.
constexpr const char* KZ_PROP_CACHE_CURRENT_SPACE = "Software Cache Current Space";
constexpr const char* KZ_PROP_CACHE_EXPECTED_SPACE = "Software Cache Expected Space";
constexpr const char* KZ_PROP_CACHE_FREE_SPACE = "Software Cache Free Space";
