#pragma once
// The reader of a client's expanded symbolic links on an attached session.

#include <string>

class CKzNetwork;

// Reads one answer on `session`: a client reply of response type 9002 whose
// body, up to its first NUL and at most 10,240 bytes, becomes `xml`, and
// `code` 0; otherwise both stay as they were. Always disconnects the session.
void ReadResponseFromKzsessionForDiscoverLinks(CKzNetwork& session, std::string& xml, int& code);
