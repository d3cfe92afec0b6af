#pragma once
// The invitation mail to one address: the mail service's customised
// template, or, when there is none, a default mail of our own. The outcome
// goes only to `mailStatus` and `mailText` (the status of the last mail step
// and the text of its failure, the default mail's own when it fails); a
// failed mail is logged at level 10 and never stops the caller.

#include <string>

class DBtran;

void InviteUserSendEmail(std::string address, bool downloadOnly, int invitationValue, int inviteMailValue,
                         int& mailStatus, std::string& mailText, bool systemGenerated, DBtran* tran);

// Mails `address`; its failure goes to `mailStatus` and `mailText` while
// they hold none.
void inviteKeepingFirstFailure(const std::string& address, bool downloadOnly, bool systemGenerated, int invitationValue,
                               int inviteMailValue, int& mailStatus, std::string& mailText, DBtran* tran);

// Mails every address of field 1 of an App::InviteUsers text (null: none),
// keeping the first failure.
void inviteListedAddresses(const char* list, bool downloadOnly, bool systemGenerated, int invitationValue,
                           int inviteMailValue, int& mailStatus, std::string& mailText, DBtran* tran);
