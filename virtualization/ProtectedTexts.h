#pragma once
// The plain text of a password field of a request: encryption type 1 is the
// plain value, any other the stored form, decrypted here.

#include "platform/msg/FkField.h"

#include <string>

// Empty when a stored form does not decrypt; never logged.
std::string plainTextOf(const FkProtectedText& text);

// The stored form (encryption type 5) of a password field; a stored form and
// the empty password are kept as they are, a text that cannot be sealed
// becomes the empty password.
FkProtectedText storedFormOf(const FkProtectedText& text);
