#pragma once
// The mail sender of alerts. It sends through the mail server of the local
// Halvorn's settings; once told that they changed, it reads them anew
// before it next sends (every sender of the process).

#include <string>

class CNsmtp {
public:
    // Every sender reads the mail settings anew before it next sends.
    void setDoCheckForNewMailParams();
    // Whether a sender must read them anew, cleared when asked.
    static bool takeCheckForNewMailParams();
    // Reads the mail server now: 0, or the entity's code with the server left as it was.
    int setHost(bool);
    const std::string& host() const { return m_host; }
    unsigned short port() const { return m_port; }

private:
    std::string m_host;
    unsigned short m_port = 25;
};
