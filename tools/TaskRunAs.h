#pragma once
// The run-as owner of a task that a create-task or modify-task request
// (`messageType`, TaskMgrMessageType) names through its create-as account:
// the account validated for the caller unless it is the task's owner
// already, a user group turned into the user that stands for it, the owner
// written into the task record and the request text encoded anew; a request
// without create-as information is left byte for byte. 0, 1 for another
// message type or a refused account, else the code of the decode, the read
// or the encode that failed.

#include <string>

int setUpdatedRunAsId(std::string& request, int messageType, unsigned long locale, unsigned long userId);
