#pragma once
// Directory credentials checked by a bind to the directory server before
// they are stored.

// 1 when `user` and `password` (plain) bind to the directory `server`.
char bindUsertoAD(const char* server, const char* user, const char* password);
