#pragma once
// The customised invitation mails (InviteMailTemplates), one per invitation
// and mail kind. The call answers 0 or the database's code, with its text
// in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

namespace InviteMailTemplateRows {

// The template of the two numbers (no row when none): senderAddress, subject, body.
long templateOf(int invitationValue, int inviteMailValue, std::vector<DbRow>& found, std::string* error);

}  // namespace InviteMailTemplateRows
