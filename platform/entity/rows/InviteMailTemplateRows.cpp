#include "platform/entity/rows/InviteMailTemplateRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace InviteMailTemplateRows {

long templateOf(int invitationValue, int inviteMailValue, std::vector<DbRow>& found, std::string* error) {
    return RowQueries::rows(nullptr,
                            "SELECT senderAddress, subject, body FROM InviteMailTemplates WHERE invitationValue = ?1 "
                            "AND inviteMailValue = ?2",
                            {invitationValue, inviteMailValue}, found, error);
}

}  // namespace InviteMailTemplateRows
