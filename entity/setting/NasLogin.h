#pragma once
// The NDMP login of a NAS client, kept in the media manager's host records.

// Stores the login and the password (its stored form) of the client's NDMP
// hosts; `errorText` receives the reason of a failure, else the empty text.
void updateNasLoginPassword(const char* clientName, const char* login, const char* password, char* errorText,
                            int errorTextSize);
