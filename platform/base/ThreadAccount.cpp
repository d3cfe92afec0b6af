#include "platform/base/ThreadAccount.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local const ActingAccount* t_acting = nullptr;

// Sets the thread's file-system identity; false when the process may not.
bool switchTo(unsigned uid, unsigned gid, unsigned& formerUid, unsigned& formerGid) {
    formerGid = static_cast<unsigned>(setfsgid(gid));
    formerUid = static_cast<unsigned>(setfsuid(uid));
    if (static_cast<unsigned>(setfsuid(static_cast<uid_t>(-1))) == uid &&
        static_cast<unsigned>(setfsgid(static_cast<gid_t>(-1))) == gid)
        return true;
    setfsuid(formerUid);
    setfsgid(formerGid);
    return false;
}

}  // namespace

const ActingAccount* actingAccount() { return t_acting; }

ActingAs::ActingAs(unsigned uid, unsigned gid) : m_account{uid, gid, false}, m_outer(t_acting) {
    m_account.switched = switchTo(uid, gid, m_formerUid, m_formerGid);
    t_acting = &m_account;
}

ActingAs::~ActingAs() {
    if (m_account.switched) {
        setfsuid(m_formerUid);
        setfsgid(m_formerGid);
    }
    t_acting = m_outer;
}

bool actingAccountMayAccess(const std::string& path, int mode) {
    const ActingAccount* account = actingAccount();
    if (!account || account->switched || account->uid == 0) return true;
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return true;
    unsigned bits = status.st_mode & 07;
    if (status.st_uid == account->uid)
        bits = (status.st_mode >> 6) & 07;
    else if (status.st_gid == account->gid)
        bits = (status.st_mode >> 3) & 07;
    const unsigned wanted = ((mode & R_OK) ? 4u : 0u) | ((mode & W_OK) ? 2u : 0u) | ((mode & X_OK) ? 1u : 0u);
    return (bits & wanted) == wanted;
}
