#pragma once
// Agents installed before they are configured carry the requires-more-
// configuration mark. Once a property request has stored what such an
// agent needs (an account, and for Exchange the mailbox), the mark is
// cleared. Nothing here answers the request.

// Clears the mark of the agent when its group's check finds everything stored.
void verifyCompletionOfInstallation(int halvornId, int clientId, int appTypeId, int instanceId);

// The checks of the Exchange and the SharePoint agents: `complete` true only
// when every value is stored; -1 when the agent's instances cannot be listed
// (`complete` untouched), else 0. Instance id 0 checks the agent's first instance.
int checkExchangeGroup(int halvornId, int clientId, int appTypeId, int instanceId, bool& complete);
int checkSharepointGroup(int halvornId, int clientId, int appTypeId, int instanceId, bool& complete);
