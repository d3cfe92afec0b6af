#pragma once
// The caller's rights over a list of clients, read whole before the first
// row, so that a read that fails fails the list (never reads as "nothing in
// view"). With hiding on for a user who is not an administrator, the list's
// SQL reads only the clients in the user's view.

#include "platform/db/DbValue.h"
#include "platform/security/EvCallerFacts.h"

#include <string>
#include <vector>

class ListRights {
public:
    // `hide` false lets every client through.
    ListRights(long long user, bool hide) : m_facts(nullptr, user), m_hide(hide) {}

    // 0, or the failed read's code with its text in `error`.
    long read(std::string* error);
    bool hides() const { return m_hide; }
    EvCallerFacts& facts() { return m_facts; }
    // " AND <column> IN (the clients in view)" while hiding, its list bound
    // as the next parameter of `params`; "" otherwise.
    std::string restriction(const char* column, std::vector<DbValue>* params) const;
    // Whether client `id` passes: in view, or hiding off.
    bool passes(long long id) const;

private:
    EvCallerFacts m_facts;
    bool m_hide;
    std::vector<long long> m_inView;
};
