#pragma once
// The checks a subclient's move to other storage policies shares with the
// storage-policy item.

#include "subclient/EvSubClient.h"

#include <string>

class DBtran;
class EvEvent;

// Whether the data paths of the new data policy (`checkData`) and then of the
// new log policy (`checkLog`) serve a file server of `appType`; a NAS-turbo
// backup set needs no NDMP remote server module. False with the localized
// reason in `refusal`.
bool nasDataPathsAcceptable(EvEvent& event, int dataPolicy, bool checkData, int logPolicy, bool checkLog,
                            unsigned long appType, bool nasTurbo, long subclientId, std::string& refusal, DBtran* tran);
