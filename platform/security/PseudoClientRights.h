#pragma once
// The right to create pseudo clients: the right to install clients on the
// Halvorn, as the rights model in use asks it.

#include <string>

class DBtran;

struct PseudoClientRight {
    bool allowed = false;
    bool newModel = false;  // decided by the newer rights model, else by capability 7 ("Install Client")
    std::string refusal;    // the checker's text of a refusal
};

PseudoClientRight pseudoClientRight(unsigned long userId, long halvornId, DBtran* tran);
