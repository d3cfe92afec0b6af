#pragma once
// What the network and media password requests do first: the caller must
// manage the local Halvorn. A refusal answers status 0 with the security
// manager's text and raises alert 1020 with condition 12.

class LegacyCall;

// False when the caller was refused (and answered).
bool mayChangePasswords(LegacyCall& call, const char* tag);
