// Native bodies of the currency settings over App_Currency
// (schema/currencies.sql). App_GetCurrencyInfo answers an
// EVGui_CurrencyInfoResp: the preferred currency's code (empty when none is
// chosen) and every currency known, by code. App_SetCurrencyInfo makes the
// currency an EVGui_SetPreferredCurrency names the preferred one, in one
// savepoint, and answers errorCode, errorString and an EVGui_GenericResp of
// the same code and text; a code it does not know changes nothing.

#include "msg/EVGui.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kGet = "App_GetCurrencyInfo";
constexpr const char* kSet = "App_SetCurrencyInfo";
constexpr long kUnknownCurrency = 1;

int currencyInfo(ProcedureCall& call, std::string* error) {
    EVGui::CurrencyInfoReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0)
        return *error = std::string(kGet) + ": the input is not a currency information request", -1;
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT code, name, symbol, preferred FROM App_Currency ORDER BY code", {}, &rows))
        return *error = call.error(), status;
    EVGui::CurrencyInfoResp response;
    std::vector<EVGui::CurrencyEntry> currencies(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        currencies[i].setstring(EVGui::CurrencyEntryFields::code, rows[i][0].asText());
        currencies[i].setstring(EVGui::CurrencyEntryFields::name, rows[i][1].asText());
        currencies[i].setstring(EVGui::CurrencyEntryFields::symbol, rows[i][2].asText());
        if (rows[i][3].asInt64() == 1)
            response.setstring(EVGui::CurrencyInfoRespFields::preferredCurrency, rows[i][0].asText());
    }
    response.setlistobject(EVGui::CurrencyInfoRespFields::currencies, currencies);
    return call.answerXml(response, kGet, error);
}

int answerSet(ProcedureCall& call, long code, const std::string& text, std::string* error) {
    EVGui::GenericResp response;
    response.setint64(EVGui::GenericRespFields::errorCode, code);
    if (!text.empty()) response.setstring(EVGui::GenericRespFields::errorMessage, text);
    std::string document;
    if (response.serialize(document, true) != 0)
        return *error = std::string(kSet) + ": the answer cannot be written", -1;
    call.result.push_back({DbValue(static_cast<long long>(code)), DbValue(text), DbValue(document)});
    return 0;
}

int preferredCurrency(ProcedureCall& call, std::string* error) {
    EVGui::SetPreferredCurrency request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0)
        return *error = std::string(kSet) + ": the input is not a preferred-currency request", -1;
    const std::string code = request.getstring(EVGui::SetPreferredCurrencyFields::currencyCode);
    std::vector<DbRow> known;
    if (int status = call.query("SELECT 1 FROM App_Currency WHERE code = ?1", {code}, &known))
        return *error = call.error(), status;
    if (known.empty()) return answerSet(call, kUnknownCurrency, "The currency [" + code + "] is not known.", error);
    const int status = call.allOrNothing([&] {
        return call.execute(
            "UPDATE App_Currency SET preferred = CASE WHEN code = ?1 THEN 1 ELSE 0 END "
            "WHERE preferred <> CASE WHEN code = ?1 THEN 1 ELSE 0 END",
            {code});
    });
    if (status) return *error = call.error(), status;
    return answerSet(call, 0, "", error);
}

ServerProcedureRegistration getRegistration(kGet, currencyInfo);
ServerProcedureRegistration setRegistration(kSet, preferredCurrency);

}  // namespace
