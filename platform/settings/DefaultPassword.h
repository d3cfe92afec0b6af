#pragma once
// The built-in default password in its stored form (49 lowercase hexadecimal
// characters) is a deployment setting, never a value in code: [Base]
// sDefaultPassword of the local settings file.

#include <string>

// The stored form when the setting holds one, else the empty text.
std::string DEFAULTPWD();
