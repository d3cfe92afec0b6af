#pragma once
// Runs the server-side procedure that answers a request message, chosen by
// the request's class key: one runner per message class, registered by the
// server database when the library loads (platform/serverdb).
//
//   std::string response;
//   int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), requestXml, response, tran);

#include <cstdint>
#include <string>

class DBtran;

class App_ExecuteSP {
public:
    // 0 with the response text, else a non-zero code with `error` set. The
    // runner works on `tran` (the thread's open transaction when null).
    using Runner = int (*)(DBtran* tran, const std::string& request, std::string& response, std::string& error);

    static void registerRunner(uint32_t classKey, Runner runner);

    // The runner's result; -1 for a class without one. The failure's text
    // goes to `error` when given.
    static int executeStoredProcedure(uint32_t classKey, const std::string& request, std::string& response,
                                      DBtran* tran, std::string* error = nullptr);
    // The same for a request that only reads.
    static int executeGetStoredProcedure(uint32_t classKey, const std::string& request, std::string& response,
                                         DBtran* tran, std::string* error = nullptr) {
        return executeStoredProcedure(classKey, request, response, tran, error);
    }
};

// Registers a runner when the library loads.
struct App_ExecuteSPRegistration {
    App_ExecuteSPRegistration(uint32_t classKey, App_ExecuteSP::Runner runner) {
        App_ExecuteSP::registerRunner(classKey, runner);
    }
};
