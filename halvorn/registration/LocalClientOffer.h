#pragma once
// What a pushing registration offers the remote central server: the capture
// of this central server's client and, unless the media-management parameter
// "MM_DONOT_SHARE_SQL_ACCESS_DURING_HALVORN_REGISTRATION" forbids it, the SQL
// instance and access of this server's database (the access in its
// version-3 stored form only).

#include "halvorn/registration/RemoteHandshake.h"

// 0 with `local` filled, or 1012 after a logged failure.
int offerLocalClient(int targetReleaseId, OstrandClientInfo& local);

// Whether the SQL access is shared: when the parameter is not 1 or has no
// row; a parameter that cannot be read shares nothing.
bool sharesSqlAccess();
