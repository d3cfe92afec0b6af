#include "framework/UserImpersonation.h"

bool doImpersonateUser(const char*, const char*) { return true; }
