#pragma once
// Console browser sessions, rows of the server database.

class EvBrowserSession {
public:
    // 1 while the session exists and is not closed, else 0 (also on a
    // database error, which is logged).
    static int isBrowserSessionValid(unsigned long sessionId);
};
