#pragma once
// A generated class whose close answers a chosen status and counts its
// calls: the real close of the database layer cannot fail.

class DBtran;

template <class X>
struct FailingClose : X {
    explicit FailingClose(DBtran* tran) : X(tran) {}
    int closeCursor() {
        ++closes;
        X::closeCursor();
        return closeStatus == 0 ? 0 : this->fail(closeStatus, "close failed on purpose");
    }
    static inline int closes = 0;
    static inline int closeStatus = 0;
};
