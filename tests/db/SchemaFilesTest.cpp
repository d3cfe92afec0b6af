// A schema file must not create a table that a definition generates: the
// generated DDL runs first, so the file's CREATE TABLE IF NOT EXISTS would be
// skipped without a word and its columns silently lost.

#include "Db/GeneratedSchema.h"
#include "platform/serverdb/ServerDbTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace schema_files_test {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The tables a script creates, by lower-case name.
std::set<std::string> createdTables(const std::string& script) {
    std::istringstream words(lower(script));
    std::set<std::string> names;
    std::string previous, word;
    while (words >> word) {
        if (previous == "create" && word == "table") {
            std::string name;
            while (words >> name && (name == "if" || name == "not" || name == "exists")) {}
            size_t begin = name.find_first_not_of("\"[`");
            size_t end = name.find_first_of("\"]`( ", begin);
            if (begin != std::string::npos) names.insert(name.substr(begin, end - begin));
        }
        previous = word;
    }
    return names;
}

TEST(SchemaFiles, CreateNoTableThatADefinitionGenerates) {
    const std::set<std::string> generated = createdTables(kGeneratedSchema);
    ASSERT_TRUE(generated.count("qzglobalparam"));
    std::map<std::string, std::string> offenders;  // table -> schema file
    size_t files = 0;
    for (const ServerDbText& file : embeddedSchemaFiles()) {
        ++files;
        for (const std::string& table : createdTables(std::string(file.text)))
            if (generated.count(table)) offenders[table] = file.name;
    }
    EXPECT_GT(files, 0u);
    for (const auto& [table, file] : offenders)
        ADD_FAILURE() << file << " creates " << table << ", which a definition in db/defs generates";
}

}  // namespace schema_files_test
