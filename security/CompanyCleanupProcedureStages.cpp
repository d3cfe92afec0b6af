// The stages of a company's deletion that are one procedure each, with the
// company id as its input and one result row.

#include "Db/Proc/AppCheckDeletedCompanyStoragePoliciesHasData.h"
#include "Db/Proc/AppDeleteCompanyCredentialsAndKeyProviders.h"
#include "Db/Proc/AppDeleteNonDataBearingEntitiesOfCompany.h"
#include "Db/Proc/AppSetDeleteProcessedForCompany.h"
#include "Db/Proc/AppUpdateDeletedCompanyEntityNames.h"
#include "platform/log/EvDebug.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <string>

namespace {

struct Outcome {
    int status = 0;  // the database's
    int errorCode = 0;
    std::string errorString;
    int rows = 0;
    bool done() const { return status == 0 && errorCode == 0; }
};

// What a line is filled with.
enum class Args { None, Status, Company, Text, CompanyText };

struct Line {
    int level;  // kError: an error line
    const char* text;
    Args args;
};

constexpr int kError = -1;

struct ProcedureStage {
    const char* tag;
    Outcome (*run)(int companyId);
    Line start;  // text null: none
    Line databaseError;
    Line codeError;
    Line success;
    bool successNeedsRows;  // the success line only when rows changed
};

template <class P, class Read>
Outcome runProcedure(int companyId, Read read) {
    P procedure(nullptr);
    procedure.setValues(companyId);
    Outcome outcome;
    outcome.status = getOneRow(&procedure, false, -1, 0);
    if (outcome.status == 0) read(*procedure.getDataPtr(), outcome);
    return outcome;
}

const ProcedureStage kEntityNames{
    "UpdateDeletedCompanyEntityNames",
    [](int company) {
        return runProcedure<AppUpdateDeletedCompanyEntityNames>(
            company, [](const AppUpdateDeletedCompanyEntityNames_t& row, Outcome& o) {
                o = {0, row.errorCode, row.errorString, row.rowsUpdated};
            });
    },
    {0, nullptr, Args::None},
    {kError, "Database error occurred while executing AppUpdateDeletedCompanyEntityNames proc. ErrorCode[%d]",
     Args::Status},
    {kError, "Failed to update name of data bearing entities for company [%d], error %s", Args::CompanyText},
    {1, "Successfully updated names of data bearing entities with scheduled for delete for company %d", Args::Company},
    true};

const ProcedureStage kNonDataBearing{
    "DeleteNonDataBearingEntitiesOfCompany",
    [](int company) {
        return runProcedure<AppDeleteNonDataBearingEntitiesOfCompany>(
            company, [](const AppDeleteNonDataBearingEntitiesOfCompany_t& row, Outcome& o) {
                o = {0, row.errorCode, row.errorString, row.rowsDeleted};
            });
    },
    {2, "Deleting non data bearing entities for company %d", Args::Company},
    {kError, "Database error occurred while executing AppDeleteNonDataBearingEntitiesOfCompany_t proc. ErrorCode[%d]",
     Args::Status},
    {kError, "Failed to delete non data bearing entities, error %s", Args::Text},
    {1, "Successfully deleted non data bearing entities for company %d", Args::Company},
    true};

const ProcedureStage kStoragePolicyData{
    "CheckCompanyStoragePoliciesHasData",
    [](int company) {
        return runProcedure<AppCheckDeletedCompanyStoragePoliciesHasData>(
            company,
            [](const AppCheckDeletedCompanyStoragePoliciesHasData_t& row, Outcome& o) { o.errorCode = row.errorCode; });
    },
    {0, nullptr, Args::None},
    {kError, "Some error Occurred in DB while checking if storage policies has data for company [%d]", Args::Company},
    {kError, "Failed to check & update if storage policies of company %d has any data", Args::Company},
    {2, "Successfully checked whether storage policies still has data for company [%d]", Args::Company},
    false};

const ProcedureStage kCredentials{
    "DeleteCompanyCredentials",
    [](int company) {
        return runProcedure<AppDeleteCompanyCredentialsAndKeyProviders>(
            company, [](const AppDeleteCompanyCredentialsAndKeyProviders_t& row, Outcome& o) {
                o = {0, row.errorCode, row.errorString, row.rowsDeleted};
            });
    },
    {2, "Deleting credentials for company %d", Args::Company},
    {kError, "Database error occurred while executing AppDeleteCompanyCredentialsAndKeyProviders proc. ErrorCode[%d]",
     Args::Status},
    {kError, "Failed to delete credentials for company [%d], error %s", Args::CompanyText},
    {1, "Successfully deleted credentials for company %d", Args::Company},
    true};

const ProcedureStage kDeleteProcessed{
    "SetCompanyDeleteProcessed",
    [](int company) {
        return runProcedure<AppSetDeleteProcessedForCompany>(
            company, [](const AppSetDeleteProcessedForCompany_t& row, Outcome& o) { o.errorCode = row.errorCode; });
    },
    {0, nullptr, Args::None},
    {kError, "Some error Occurred in DB while setting delete processed flag for company", Args::None},
    {kError, "Failed to set delete processed flag for company %d", Args::Company},
    {1, "Successfully set company delete processed flag for company %d", Args::Company},
    false};

void write(const char* tag, const Line& line, int company, const Outcome& outcome) {
    if (!line.text) return;
    const char* text = outcome.errorString.c_str();
    auto print = [&](const char* format, auto... args) {
        if (line.level == kError)
            EvDebug::Error(tag, format, args...);
        else
            EvDebug::DebugLvl(tag, line.level, format, args...);
    };
    switch (line.args) {
    case Args::None: print("%s", line.text); break;
    case Args::Status: print(line.text, outcome.status); break;
    case Args::Company: print(line.text, company); break;
    case Args::Text: print(line.text, text); break;
    case Args::CompanyText: print(line.text, company, text); break;
    }
}

Outcome runStage(const ProcedureStage& stage, int company) {
    write(stage.tag, stage.start, company, {});
    const Outcome outcome = stage.run(company);
    if (outcome.status != 0)
        write(stage.tag, stage.databaseError, company, outcome);
    else if (outcome.errorCode != 0)
        write(stage.tag, stage.codeError, company, outcome);
    else if (!stage.successNeedsRows || outcome.rows > 0)
        write(stage.tag, stage.success, company, outcome);
    return outcome;
}

}  // namespace

void UpdateDeletedCompanyEntityNames(int companyId) { runStage(kEntityNames, companyId); }

bool DeleteNonDataBearingEntitiesOfCompany(int companyId, int adminUserId, std::string companyName) {
    const Outcome outcome = runStage(kNonDataBearing, companyId);
    if (outcome.done() && outcome.rows > 0)
        CompanyCleanup::writeAudit(CompanyCleanup::Audit::NonDataBearing, adminUserId, {companyName});
    return outcome.done();
}

void CheckCompanyStoragePoliciesHasData(int companyId) { runStage(kStoragePolicyData, companyId); }

int DeleteCompanyCredentialsAndKeyProviders(int companyId) { return runStage(kCredentials, companyId).done() ? 0 : 1; }

bool SetCompanyDeleteProcessed(int companyId) { return runStage(kDeleteProcessed, companyId).done(); }
