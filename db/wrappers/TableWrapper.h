#pragma once
// A table of the server database read and updated through a cursor wrapper:
// setWhere, openCursor, fetchCursor until non-zero, closeCursor; rowUpdate
// changes the rows that the where clause selects.

#include "db/wrappers/CursorWrapper.h"

template <class X, class X_t>
class TableWrapper : public CursorWrapper<X, X_t> {
public:
    TableWrapper(const char* logTag, DBtran* tran) : CursorWrapper<X, X_t>(logTag, tran, TABLE) {}

    // Sets the rows of the current where clause to the formatted values
    // (for example "xmlValue='%s'"). 0, 100 when no row changed, or an error.
    template <class... A>
    int rowUpdate(const char* format, const A&... args) {
        SqlArgs<A...> packed(args...);
        std::string values;
        if (!wrapper_detail::formatClause(format, packed.values, packed.size, &values)) values = format ? format : "";
        const int status = this->m_object->rowUpdateArgs(format, packed.values, packed.size);
        wrapper_detail::updateDone(*this->m_object, status, this->m_logTag, this->m_lastQuery, values,
                                   this->m_lastError);
        return status;
    }
};
