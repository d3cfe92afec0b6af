#pragma once
// Acme's plans 80 and 81 with their associations and properties beside
// Other's plan 82; the plan library is found in the build's lib/ folder
// unless a test names another base home directory.

#include "tests/security/CompanyCleanupFixture.h"

#include <filesystem>
#include <string>
#include <vector>

class CompanyCleanupPlanFixture : public CompanyCleanupFixture {
protected:
    void SetUp() override {
        CompanyCleanupFixture::SetUp();
        sql("INSERT INTO App_Plan (id, name) VALUES (80, 'gold: scheduled for deletion'), (81, 'silver'), "
            "(82, 'bronze')");
        sql("INSERT INTO App_PlanEntityAssoc (planId, entityType, entityId) VALUES (80, 3, 7), (81, 28, 9), "
            "(82, 3, 8)");
        sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal) VALUES (80, 'Storage Policy Id', '4'), "
            "(82, 'Storage Policy Id', '4')");
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 158, 80), (5, 158, 81), "
            "(6, 158, 82)");
        baseHome(libraryFolder());
    }
    // The test program sits in tests/ of the build (or a folder below), the library in lib/.
    static std::string libraryFolder() {
        std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        while (!folder.empty() && folder.filename() != "tests") folder = folder.parent_path();
        return (folder.parent_path() / "lib").string();
    }
    void baseHome(const std::string& folder) const {
        settings("[Base]\ndBASEHOME = " + folder + "\ndLIBDIR = " + libraryFolder() + "\n");
    }
    static std::vector<std::string> plans() { return column("SELECT id FROM App_Plan ORDER BY id"); }
};
