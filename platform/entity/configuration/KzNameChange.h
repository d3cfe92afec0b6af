#pragma once
// The name change of the central server itself: its host name in the
// client table and the rows that repeat it, the clients that name it as
// their central server, and the server's own local settings. The database
// change can be undone once, from the values it replaced.

#include <string>
#include <vector>

class KzNameChange {
public:
    static constexpr int kRefused = 0, kAccepted = 1, kNothingToChange = 2;

    KzNameChange(bool fromConsole, const char* name);

    // Checks the names: kAccepted, kNothingToChange, or kRefused; the reason
    // of the last two in getErrorString().
    int setOptHostName(const std::string& newHostName, const std::string& oldHostName);
    void setOptWebServerNameChange(bool change) { m_webServerName = change; }
    // False: the server's own client keeps its record of its central-server
    // host name.
    void setUpdateOQHostName(bool update) { m_updateOwnServerName = update; }

    // One transaction: the server's host name and the clients that name it;
    // `clients` the ids of those clients. False with the reason.
    bool doNameChangeGUI_DBUpdate(std::vector<unsigned long>& clients);
    // The server's host name in its local settings ([Rarazize] HostName).
    bool doNameChangeGUI_OQUpdate();
    // Puts back what doNameChangeGUI_DBUpdate replaced.
    bool doNameChangeDBRollBack();

    const std::string& getErrorString() const { return m_error; }
    bool webServerNameChange() const { return m_webServerName; }

private:
    struct Replaced {
        long long clientId;
        std::string netHostName, oqHostName;
    };

    bool m_webServerName = false, m_updateOwnServerName = true;
    std::string m_newHostName, m_oldHostName, m_error;
    std::vector<Replaced> m_replaced;
};
