// The generator refuses definitions whose stated facts do not match.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace definition_checks_test {

struct Outcome {
    int status;
    std::string output;
};

Outcome generate(const TempDir& dir, const std::string& toml) {
    std::ofstream(dir.file("defs.toml")) << toml;
    std::string command = std::string("python3 ") + APPMGR_SOURCE_DIR + "/codegen/dbgen/dbgen.py --out " +
                          dir.file("out") + " " + dir.file("defs.toml") + " 2>" + dir.file("err.txt");
    int status = std::system(command.c_str());
    std::ifstream in(dir.file("err.txt"));
    std::stringstream text;
    text << in.rdbuf();
    return {status, text.str()};
}

TEST(DefinitionChecks, MismatchesFailNamingTheObject) {
    struct Case {
        const char* toml;
        const char* message;
    } cases[] = {
        {"[[table]]\nname='T'\ncolumns=['id i','n s65']\nschema='i|s64|'\n", "stated schema"},
        {"[[table]]\nname='T'\ncolumns=['id i','n s65']\ncolumn_list='id,n'\n", "stated column_list"},
        {"[[table]]\nname='T'\ncolumns=['id i']\nprimary_key=['nope']\n", "key column 'nope'"},
        {"[[table]]\nname='T'\ncolumns=['id s9']\nserial='id'\n", "is not a number"},
        {"[[table]]\nname='T'\ncolumns=['id i']\nforeign_keys=[{table='U',columns={x='id'}}]\n",
         "foreign-key column 'x'"},
        {"[[table]]\nname='T'\ncolumns=['class i']\n", "C++ keyword"},
        {"[[table]]\nname='T'\ncolumns=['n s1']\n", "at least 2"},
        {"[[table]]\nname='T'\ncolumns=['a i','A i']\n", "declared twice"},
        {"[[table]]\nname='T'\ncolumns=['a i']\nwidth=3\n", "unknown attribute"},
        {"[[procedure]]\nname='P'\nparams=['int','int']\nreserve=30\n", "stated reserve 30"},
        {"[[procedure]]\nname='P'\nparams=['int','ntext']\nvalues_format=\"%d,'%s'\"\n", "stated values_format"},
        {"[[procedure]]\nname='P'\ntag='0123456789012345678901'\n", "longer than 20"},
        {"[[procedure]]\nname='P'\ntag='1.2.3'\n", "neither 20 digits"},
        {"[[procedure]]\nname='P'\nparams=['float']\n", "parameter kind"},
        {"[[query]]\nname='Q'\nparams=['int']\ntemplate='SET NOCOUNT ON %s'\n", "do not match"},
        {"[[query]]\nname='Q'\ntemplate='abc'\ntemplate_length=4\n", "template_length 4"},
        {"[[query]]\nname='Q'\nparams=['int']\ntemplate_length=10\nreserve=40\n", "stated reserve 40"},
        {"[[procedure]]\nname='getX'\nclass='Other'\n", "class name"},
        {"[[table]]\nname='T'\n[[procedure]]\nname='t'\n", "also defined"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Outcome outcome = generate(dir, c.toml);
        EXPECT_NE(outcome.status, 0) << c.toml;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.toml << "\n" << outcome.output;
    }
    Outcome good = generate(dir, "[[procedure]]\nname='P'\nparams=['int','int']\nreserve=29\n");
    EXPECT_EQ(good.status, 0) << good.output;
}

}  // namespace definition_checks_test
