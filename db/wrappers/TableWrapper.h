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
        int status;
        if (wrapper_detail::formatClause(format, packed.values, packed.size, &values)) {
            status = this->m_object->rowUpdate(wrapper_detail::literalFormat(values).c_str());
        } else {
            values = format ? format : "";
            status = this->m_object->rowUpdate(format, args...);
        }
        wrapper_detail::updateDone(*this->m_object, status, this->m_logTag, this->m_lastQuery, values, this->m_lastError);
        return status;
    }
};
