#pragma once
// A stored procedure of the server database run through a cursor wrapper:
// bind its inputs with getCursor()->setValues(...), then read its XML with
// getXMLFromCursor or its one row with getOneRow(getCursor(), false, -1, 0).

#include "db/wrappers/CursorWrapper.h"

template <class X, class X_t>
class SprocWrapper : public CursorWrapper<X, X_t> {
public:
    SprocWrapper(const char* logTag, DBtran* tran) {
        this->m_logTag = logTag;
        this->m_isOpen = false;
        this->m_tran = tran;
        this->m_kindLabel = SPROC;
        this->m_object = new X(this->m_tran);
    }
};
