/*
 * Answers a directory client's questions from content held in memory, which a test can replace
 * while the peer runs. One handler, respond(), serves each question type: it copies the content
 * under the lock, lets a scripted failure take precedence, and otherwise builds a status followed
 * by NUL-ended texts. publish() leads clients here by writing the peer's port into a settings
 * file.
 */
#include "tests/support/DirectoryPeer.h"

#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <fstream>

#include <strings.h>

namespace {

// The NUL is written for an empty text too, so a missing value keeps its place and the texts after
// it do not shift.
void appendText(std::string& body, const std::string& text) {
    body += text;
    body.push_back('\0');
}

// Six texts per user in this fixed order, which is not the order of the struct's fields. Nothing
// separates two users, so a reader has to count in sixes.
void appendUser(std::string& body, const DirectoryUser& user) {
    for (const std::string* text :
         {&user.distinguishedName, &user.login, &user.fullName, &user.description, &user.guid, &user.email})
        appendText(body, *text);
}

// A login as "LOGIN" or "NETBIOS\\LOGIN".
const DirectoryUser* userOf(const DirectoryContent& content, std::string login) {
    // The prefix is compared without regard to case, the login exactly. With the NetBIOS name
    // CORP, "corp\\anna" is looked up as "anna", while "OTHER\\anna" stays whole and matches only
    // a login spelled that way.
    if (const size_t slash = login.find('\\');
        slash != std::string::npos && strcasecmp(login.substr(0, slash).c_str(), content.netBiosName.c_str()) == 0)
        login.erase(0, slash + 1);
    const auto found = std::find_if(content.users.begin(), content.users.end(),
                                    [&](const DirectoryUser& user) { return user.login == login; });
    // The pointer leads into `content` and is valid only as long as that object lives and its
    // users are unchanged.
    return found == content.users.end() ? nullptr : &*found;
}

const DirectoryGroup* groupOf(const DirectoryContent& content, const std::string& name) {
    const auto found = std::find_if(content.groups.begin(), content.groups.end(),
                                    [&](const DirectoryGroup& group) { return group.name == name; });
    return found == content.groups.end() ? nullptr : &*found;
}

// Given for an unknown user and for the members of an unknown group. The kGroup question reports
// absence differently, with the text "0" and status 0.
constexpr uint32_t kNoSuchEntry = 32;

}  // namespace

// The handlers are registered in the body, once m_content is filled, so the first message already
// finds it. They keep `this`, so the object must stay where it was built.
DirectoryPeer::DirectoryPeer(DirectoryContent content) : m_content(std::move(content)) {
    for (const unsigned long type :
         {KzADuserInfo::kBind, KzADuserInfo::kHosts, KzADuserInfo::kGroupNames, KzADuserInfo::kGroup,
          KzADuserInfo::kGroupMembers, KzADuserInfo::kUser, KzADuserInfo::kUsersByMail, KzADuserInfo::kUserNames})
        m_peer.answerWith(static_cast<uint32_t>(type), [this](const PeerMessage& message) { return respond(message); });
}

void DirectoryPeer::set(DirectoryContent content) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_content = std::move(content);
}

void DirectoryPeer::publish(const std::vector<std::string>& names, const std::string& settingsFile,
                            const std::vector<std::string>& unreachable) const {
    std::ofstream file(settingsFile);
    file << "[ClientMachines]\n";
    for (const std::string& name : names) file << name << " = 127.0.0.1:" << m_peer.port() << "\n";
    for (const std::string& name : unreachable) file << name << " = 127.0.0.1:1\n";
    // Closed before the file is announced, so that its lines are written out by the time anyone
    // reads it.
    file.close();
    KZPlatformInfo::setSettingsFile(settingsFile);
}

std::vector<std::string> DirectoryPeer::texts(const std::string& payload) {
    std::vector<std::string> found;
    size_t start = 0;
    // Empty texts are kept, but a tail without its NUL is dropped: "a\0\0b" gives "a" and "".
    for (size_t end = payload.find('\0'); end != std::string::npos; end = payload.find('\0', start)) {
        found.push_back(payload.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::vector<PeerReply> DirectoryPeer::respond(const PeerMessage& message) {
    DirectoryContent content;
    {
        // The copy lets the reply be built without the lock, and a set() meanwhile affects only
        // later messages.
        std::lock_guard<std::mutex> lock(m_mutex);
        content = m_content;
    }
    if (auto failure = content.failures.find(message.messageType); failure != content.failures.end())
        return ClientPeer::failing(failure->second);
    const std::vector<std::string> asked = texts(message.payload);
    const std::string first = asked.empty() ? "" : asked[0];
    uint32_t status = 0;
    std::string body;
    switch (message.messageType) {
    // A refused bind still carries both names; only the status tells it from an accepted one.
    case KzADuserInfo::kBind:
        if (asked.size() < 2 || asked[0] != content.login || asked[1] != content.password)
            status = content.refusedStatus;
        appendText(body, content.netBiosName);
        appendText(body, content.dnsRoot);
        break;
    case KzADuserInfo::kHosts:
        status = content.hostsStatus;
        for (const std::string& host : content.alternateHosts) appendText(body, host);
        break;
    case KzADuserInfo::kGroupNames:
        for (const DirectoryGroup& group : content.groups) {
            appendText(body, group.name);
            appendText(body, group.secondName);
        }
        break;
    case KzADuserInfo::kUserNames:
        for (const DirectoryUser& user : content.users) appendText(body, user.login);
        break;
    case KzADuserInfo::kGroup: {
        const DirectoryGroup* group = groupOf(content, first);
        appendText(body, group ? "1" : "0");
        appendText(body, group ? group->email : "");
        appendText(body, group ? group->guid : "");
        break;
    }
    case KzADuserInfo::kGroupMembers:
        // Members that match no user are left out silently, so a known group may give status 0 and
        // an empty body.
        if (const DirectoryGroup* group = groupOf(content, first)) {
            for (const std::string& login : group->members)
                if (const DirectoryUser* user = userOf(content, login)) appendUser(body, *user);
        } else
            status = kNoSuchEntry;
        break;
    case KzADuserInfo::kUser:
        if (const DirectoryUser* user = userOf(content, first))
            appendUser(body, *user);
        else
            status = kNoSuchEntry;
        break;
    // Users come in the order of the addresses asked. An address shared by two users gives both,
    // an unknown one adds nothing, and the status stays 0.
    case KzADuserInfo::kUsersByMail:
        for (const std::string& address : asked)
            for (const DirectoryUser& user : content.users)
                if (user.email == address) appendUser(body, user);
        break;
    }
    // A reply's type is that of its question plus one.
    PeerReply reply = ClientPeer::single(message.messageType + 1, ClientPeer::be32(status) + body);
    reply.delayMs = content.delayMs;
    return {reply};
}
