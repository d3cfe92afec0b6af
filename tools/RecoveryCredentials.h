#pragma once
// What a recovery hands to the machine it rebuilds of a user: the record
// read, and the stored password in strong-encrypted form.

#include <string>

class FkMessageBase;
class UMUsers;
struct XmlCall;

// Strong-encrypts the password whose stored text is `stored` into `strong`:
// a stored form (first character "1" to "3") is opened first, any other text
// (the empty one too) is taken as it stands. The plain password lives only in
// a buffer that is wiped before the call returns. False when it cannot be
// opened or encrypted, logged under `tag` naming `userId`.
bool strongRecoveryPassword(const char* tag, const char* stored, unsigned long userId, std::string& strong);

// The first user row of the where clause set on `users`: 0, or the database's
// code (100 when no user matched).
int readFirstUser(UMUsers& users);

// The recovery requests' answer: `response` encoded into the request text, or
// an empty text after "Error [%d] returned from serialize." (the frame's line
// is the generic response's). 0, as the frame's respond.
long respondRecovery(XmlCall& call, const FkMessageBase& response);
