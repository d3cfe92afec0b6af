#pragma once
// One connection of appmgr-host serve after it presented the token: its
// requests until it ends (host/Serve.h describes the frames and the limits).

#include <string>

class ServeHolders;
class ServeRefusals;

struct ServeSite {
    ServeHolders& holders;
    ServeRefusals& refusals;
};

// Serves the requests on `fd`, which `site.holders` admitted, then closes it.
void serveConnection(int fd, const ServeSite& site);
// Closes `fd` after what was sent on it: what the peer still sends is read
// and dropped for a moment (up to `lingerMs`, scaled), so that closing with
// unread bytes does not reset the connection and lose answers the peer has
// not read yet.
void closeGently(int fd, int lingerMs);
