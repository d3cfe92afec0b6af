#pragma once
// The bind of a user to a directory (Active Directory) server, to check
// credentials before they are stored. The server is a machine of the client
// directory (ClientDirectory.h); the bind is one message of kBindType (the
// user name and the password, each ended by a NUL) answered by one message of
// kBindReplyType whose body starts with the server's status, 0 accepted.

class DirectoryBind {
public:
    static constexpr unsigned long kBindType = 0x0900B101;
    static constexpr unsigned long kBindReplyType = 0x0900B102;
    static constexpr int kTimeoutSeconds = 30;
};

// 1 when the server accepted the user and password; 0 when it refused them,
// did not answer or cannot be reached (logged).
char bindUsertoAD(const char* server, const char* user, const char* password);
