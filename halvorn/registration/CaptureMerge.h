#pragma once
// The capture of a central server's client and its merge into this database,
// as the registrations run them (HJMCaptureOstrandClient, HJMMergeOstrandClient).

#include <string>

class DBtran;

// What a procedure answered: `ran` false when it did not run (then `code` is
// the database's), else its code and text.
struct ProcedureAnswer {
    bool ran = false;
    int code = 0;
    std::string text;
};

// The capture of `clientId` with the new names, target release and offline
// identity; `document` holds it when the answer is code 0.
ProcedureAnswer captureClient(int clientId, int targetReleaseId, const std::string& offlineGuid,
                              const std::string& offlineName, std::string& document, DBtran* tran);
// The merge of `document` as registration `kind`; `clientId` the merged client.
ProcedureAnswer mergeClient(const std::string& document, int kind, int& clientId, DBtran* tran);
