#pragma once
// The firewall-control library's generator: the network configuration a
// client is given, as a text of lines generated from the stored firewall
// rows of the client and of each of its client groups that has rows of its
// own (docs/DESIGN.md: firewall configuration).

#include "platform/base/CYulError.h"

#include <string>

class KzFwCtrl {
public:
    // Fills `config` with client `clientId`'s text (empty when neither the
    // client nor any of its groups is configured); an error when the client
    // does not exist or a read fails, `config` then empty.
    static CYulError genFwConfig(int clientId, std::string* config);
};
