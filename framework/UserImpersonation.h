#pragma once
// Reading files as the user a request names.

// Reads files as `user` from now on; this platform changes no identity (true).
bool doImpersonateUser(const char* user, const char* password);
