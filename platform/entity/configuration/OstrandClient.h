#pragma once
// The Ostrand's own client: the client named by the local settings'
// client name ("sClientName" of "Base").

// False when the name is not set or names no client.
bool GetOstrandClientId(unsigned long& clientId);
