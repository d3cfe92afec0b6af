#pragma once
// While it lives, the native body of the server database's procedure `name`
// is `body`: a database whose procedure fails or answers in another form.
// The body it replaced comes back at its end.

#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <utility>

class ReplacedProcedure {
public:
    ReplacedProcedure(std::string name, ServerProcedures::Native body)
        : m_name(std::move(name)), m_replaced(ServerProcedures::registerNative(m_name, std::move(body))) {}
    ~ReplacedProcedure() { ServerProcedures::registerNative(m_name, std::move(m_replaced)); }
    ReplacedProcedure(const ReplacedProcedure&) = delete;
    ReplacedProcedure& operator=(const ReplacedProcedure&) = delete;

private:
    std::string m_name;
    ServerProcedures::Native m_replaced;
};
