#pragma once
// The proxy client that reaches a cloud client's SQL Server databases: the
// first member of the client's cloud proxy servers (an App::MemberServers
// text of its SQL Server agent) that has the SQL Server agent package. The
// callers differ in their log lines and in whether a text that cannot be
// read, names no member or names none with the package stops them.

namespace sql_proxy {

struct Rules {
    // The line numbers of the log lines, in the order the steps log them.
    int unreadable, found, noMembers, member, chosen, notInstalled, none;
    // True: an unreadable text, one without members or without a member
    // with the package stops the caller (its line then logs the code too).
    bool stopWithoutProxy;
};

struct Choice {
    bool stop = false;
    unsigned long proxyId = 0;  // 0: no proxy, the client itself is asked
};

Choice select(const char* tag, unsigned long clientId, const Rules& rules);

}  // namespace sql_proxy
