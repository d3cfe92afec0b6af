#pragma once
// The account a thread acts as while it works for a stored user. Per thread
// only: where the process may, the thread's file-system identity is switched
// to the account (setfsuid and setfsgid, which the kernel keeps per thread),
// and the kernel checks its access; otherwise the folder utilities check the
// account's access to a path from its mode bits before they act. The
// process-wide identity is never changed.

#include <string>

struct ActingAccount {
    unsigned uid;
    unsigned gid;
    bool switched;  // the thread's file-system identity is the account's
};

// The account the calling thread acts as, or null when it acts as itself.
const ActingAccount* actingAccount();

// Acts as an account on the calling thread while it lives.
class ActingAs {
public:
    ActingAs(unsigned uid, unsigned gid);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

private:
    ActingAccount m_account;
    const ActingAccount* m_outer;
    unsigned m_formerUid = 0, m_formerGid = 0;
};

// Whether the thread's acting account may use `path` in `mode` (R_OK, W_OK,
// X_OK, or'ed); a thread acting as itself, or as an account the kernel checks
// for, may (the call that follows tells).
bool actingAccountMayAccess(const std::string& path, int mode);
