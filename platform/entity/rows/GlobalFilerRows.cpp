#include "platform/entity/rows/GlobalFilerRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace GlobalFilerRows {

long name(unsigned long filerId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return RowQueries::rows(tran, "SELECT name FROM APP_GlobalFiler WHERE id = ?1", {static_cast<long long>(filerId)},
                            found, &error);
}

}  // namespace GlobalFilerRows
