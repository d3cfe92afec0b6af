#pragma once
// A scripted directory server on 127.0.0.1, on a ClientPeer: it binds a
// session when the login and password are its account's, and answers the
// directory client's questions from the users, groups, names and alternate
// hosts it holds. A user is found by login, also as NETBIOS\login. Replies are written here with their own code, apart
// from the library's.

#include "tests/support/ClientPeer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

struct DirectoryUser {
    std::string login, fullName, description, guid, email;
    std::string distinguishedName;
};

struct DirectoryGroup {
    std::string name, secondName, email, guid;
    std::vector<std::string> members;  // logins
};

struct DirectoryContent {
    std::string login = "admin", password = "secret";  // the account that binds
    uint32_t refusedStatus = 49;                       // the bind's status for any other
    std::string netBiosName, dnsRoot;
    std::vector<std::string> alternateHosts;
    uint32_t hostsStatus = 0;  // the status of the question for them
    std::vector<DirectoryUser> users;
    std::vector<DirectoryGroup> groups;
    int delayMs = 0;  // before every answer
    // The questions (by message type) that fail in place of their answer.
    std::map<uint32_t, PeerFailure> failures;
};

class DirectoryPeer {
public:
    explicit DirectoryPeer(DirectoryContent content = {});

    void set(DirectoryContent content);
    // Writes "[ClientMachines] NAME = 127.0.0.1:port" for each name (and
    // each `unreachable` name at a port where nothing listens) to
    // `settingsFile` and makes it the local settings file.
    void publish(const std::vector<std::string>& names, const std::string& settingsFile,
                 const std::vector<std::string>& unreachable = {}) const;
    std::vector<PeerMessage> received() const { return m_peer.received(); }
    // The NUL-ended texts of a message's payload.
    static std::vector<std::string> texts(const std::string& payload);

private:
    std::vector<PeerReply> respond(const PeerMessage& message);

    ClientPeer m_peer;
    mutable std::mutex m_mutex;
    DirectoryContent m_content;
};
