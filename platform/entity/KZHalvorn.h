#pragma once
// One Halvorn (a row of APP_Halvorn).

#include <string>

class KZHalvorn {
public:
    explicit KZHalvorn(unsigned long halvornId) : m_id(halvornId) {}
    // 0 when the Halvorn exists, kEntityNotFound when not, else the database's code.
    int lookup(void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }

private:
    unsigned long m_id;
    std::string m_error;
};
