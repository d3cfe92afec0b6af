#include "Db/TblCommon/simAllOmbrelRel.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/install/OSTypes.h"
#include "tests/support/Outcome.h"
#include "tests/support/ServerDb.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tools/SoftwareCacheLookups.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace software_cache_lookups_test {

namespace Details = EVGui::SoftwareCacheServicePackDetailsFields;

class SoftwareCacheLookups : public ServerDbTest {
protected:
    static void release(int id, const char* name) {
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (?1, ?2)", {id, name});
    }
    static void cache(int client, int release, int os, const char* sp, const char* cu, DbValue added = DbValue(),
                      DbValue packages = DbValue()) {
        sql("INSERT INTO PatchMultiCache (clientId, releaseId, osId, highestSP, cuNumber, additionalUpdates, "
            "packagesInCache) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {client, release, os, sp, cu, added, packages});
    }
    static std::string field(const FkMessageBase& message, const FkField& f) {
        return message.isSet(f.pos) ? message.getstring(f) : "<unset>";
    }
};

TEST(SoftwareCacheOS, OneTableNamesFindsAndTellsTheFamily) {
    const struct {
        int id;
        const char* name;
        bool unix;
        const char* path;  // null: FindSPPathForOS answers false
    } cases[] = {
        {-3, "Windows", false, "/root/SP10/Updates"},
        {0, "Windows", false, nullptr},
        {1, "Windows", false, "/root/SP10/Updates"},
        {2, "Windows", false, "/root/SP10/Updates"},
        {3, "WinX64", false, "/root/SP10/Updates"},
        {4, "Windows", false, "/root/SP10/Updates"},
        {5, "Unix", false, nullptr},
        {6, "Windows", true, "/root/SP10/Updates/Windows"},
        {7, "Windows", true, "/root/SP10/Updates/Windows"},
        {8, "Windows", true, "/root/SP10/Updates/Windows"},
        {9, "Linux", true, "/root/SP10/Updates/Linux"},
        {10, "Windows", true, "/root/SP10/Updates/Windows"},
        {11, "Windows", true, "/root/SP10/Updates/Windows"},
        {12, "Darwin", true, "/root/SP10/Updates/Darwin"},
        {13, "Windows", true, "/root/SP10/Updates/Windows"},
        {14, "Windows", false, "/root/SP10/Updates"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getOSName(c.id), c.name) << c.id;
        EXPECT_EQ(IsUnix(c.id), c.unix) << c.id;
        std::string path = "/root";
        EXPECT_EQ(FindSPPathForOS(c.id, _SPVersion("SP10", "", 0, 0, 0), path), c.path != nullptr) << c.id;
        EXPECT_EQ(path, c.path ? c.path : "/root") << c.id;
    }
}

TEST(SoftwareCacheFolders, TheHighestServicePackFolderWins) {
    TempDir root;
    for (const char* folder : {"SP9", "SP10", "SP2.5", "Updates", "SPare"})
        std::filesystem::create_directory(root.path() / folder);
    std::ofstream(root.file("SP99")) << "a file";
    _SPVersion highest;
    ASSERT_TRUE(GetHighestSP(highest, root.path().c_str()));
    EXPECT_EQ(highest.ToStr(false), "10");

    TempDir none;
    std::filesystem::create_directory(none.path() / "Windows");
    std::ofstream(none.file("SP3")) << "a file";
    _SPVersion kept("SP4", "", 0, 0, 0);
    ASSERT_TRUE(GetHighestSP(kept, none.path().c_str()));
    EXPECT_TRUE(kept.empty());

    _SPVersion untouched("SP4", "", 0, 0, 0);
    EXPECT_FALSE(GetHighestSP(untouched, none.file("absent").c_str()));
    EXPECT_FALSE(GetHighestSP(untouched, std::string(1100, 'x').c_str()));
    EXPECT_EQ(untouched.ToStr(false), "4");
}

// `folder` made deeper, by folders of at most 200 characters, until its path
// holds `length` characters.
std::string deepFolder(std::string folder, size_t length) {
    while (folder.size() < length) {
        const size_t room = length - folder.size() - 1;
        size_t take = std::min<size_t>(room, 200);
        if (room - take == 1) --take;
        folder += "/" + std::string(take, 'd');
        std::filesystem::create_directory(folder);
    }
    return folder;
}

// The search pattern (the folder and "/*.*") fills at most 1,023 characters
// of its 1,024-byte buffer; a longer one is not searched.
TEST(SoftwareCacheFolders, ThePatternFitsItsBufferOrIsNotSearched) {
    TempDir root;
    const std::string fits = deepFolder(root.path().string(), 1023 - 4);
    ASSERT_EQ(fits.size() + 4, 1023u);
    std::filesystem::create_directory(fits + "/SP3");
    _SPVersion highest;
    EXPECT_TRUE(GetHighestSP(highest, fits.c_str()));
    EXPECT_EQ(highest.ToStr(false), "3");

    const std::string over = fits + "x";
    std::filesystem::create_directories(over + "/SP3");
    _SPVersion untouched("SP4", "", 0, 0, 0);
    EXPECT_FALSE(GetHighestSP(untouched, over.c_str()));
    EXPECT_EQ(untouched.ToStr(false), "4");
}

TEST_F(SoftwareCacheLookups, ServicePackOfACacheByRelease) {
    cache(5, 15, 1, "0", "", "KB1");
    cache(5, 16, 1, "0", "");
    cache(5, 15, 3, "3", "");
    cache(5, 17, 1, "", "", "");
    const struct {
        int release, os;
        const char* servicePack;
        const char* added;
    } cases[] = {{15, 1, "", "KB1"}, {16, 1, "SP0", ""}, {15, 3, "SP3", ""}, {17, 1, "", ""}, {18, 1, "", ""}};
    for (const auto& c : cases) {
        std::string servicePack = "old", added = "old";
        EXPECT_TRUE(GetSPInCacheFromDB(c.release, 5, c.os, servicePack, added)) << c.release;
        EXPECT_EQ(servicePack, c.servicePack) << c.release << "/" << c.os;
        EXPECT_EQ(added, c.added) << c.release << "/" << c.os;
    }
}

TEST_F(SoftwareCacheLookups, CacheRowsBecomeVersionTexts) {
    sql("INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Windows Server'), (9, 'Linux x86_64')");
    ASSERT_EQ(SetOSTypesInfo(), 0);
    cache(5, 40, 1, "24", "12", "KB7", "pkg1,pkg2");
    cache(5, 40, 9, "24", "", "");
    cache(5, 40, 12, "", "7");
    std::vector<EVGui::SoftwareCacheServicePackDetails> details;
    for (int os : {1, 9, 12, 3}) EXPECT_TRUE(GetCUInCacheFromDB(40, 5, os, details, "11.0.0"));
    ASSERT_EQ(details.size(), 3u);
    const struct {
        const char *osName, *version, *added, *packages;
    } expected[] = {{"Windows Server", "11.0.0.24.12", "KB7", "pkg1,pkg2"},
                    {"Linux x86_64", "11.0.0.24", "<unset>", "<unset>"},
                    {"", "", "<unset>", "<unset>"}};
    for (size_t k = 0; k < details.size(); ++k) {
        EXPECT_EQ(field(details[k], Details::osName), expected[k].osName) << k;
        EXPECT_EQ(field(details[k], Details::version), expected[k].version) << k;
        EXPECT_EQ(field(details[k], Details::additionalUpdates), expected[k].added) << k;
        EXPECT_EQ(field(details[k], Details::packagesInCache), expected[k].packages) << k;
    }
}

TEST_F(SoftwareCacheLookups, ContentsOfTheTwoNewestReleases) {
    std::vector<EVGui::CacheContents> contents;
    EXPECT_TRUE(getSoftwareCacheContents(5, contents));
    EXPECT_TRUE(contents.empty());

    release(30, "11.0.0");
    cache(5, 30, 1, "20", "");
    EXPECT_TRUE(getSoftwareCacheContents(5, contents));
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].getstring(EVGui::CacheContentsFields::release), "11.0.0");

    release(31, "11.0.1");
    release(32, "11.0.2");
    for (int os : {2, 4, 5, 6, 34, 35}) cache(5, 32, os, "1", "");
    cache(6, 32, 1, "9", "");
    contents.clear();
    EXPECT_TRUE(getSoftwareCacheContents(5, contents));
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].getstring(EVGui::CacheContentsFields::release), "11.0.2");
    EXPECT_EQ(contents[1].getstring(EVGui::CacheContentsFields::release), "11.0.1");
    auto* newest = contents[0].getlistobject<EVGui::SoftwareCacheServicePackDetails>(
        EVGui::CacheContentsFields::servicePacks, false);
    ASSERT_NE(newest, nullptr);
    ASSERT_EQ(newest->size(), 2u);  // 6 and 34; 2, 4, 5 and 35 are not asked
    EXPECT_EQ((*newest)[0].getstring(Details::version), "11.0.2.1");
    auto* older = contents[1].getlistobject<EVGui::SoftwareCacheServicePackDetails>(
        EVGui::CacheContentsFields::servicePacks, false);
    ASSERT_NE(older, nullptr);
    EXPECT_TRUE(older->empty());
}

TEST_F(SoftwareCacheLookups, ContentConfigurationOfTheNewestRelease) {
    namespace Configs = EVGui::PatchUAContentConfigsFields;
    EVGui::PatchUAContentConfigs configs;
    EXPECT_TRUE(getPatchUaConfigs(5, configs));
    EXPECT_EQ(configs.getlistobject<EVGui::PatchUAContentConfig>(Configs::configs, false), nullptr);

    release(30, "11.0.0");
    release(31, "11.0.1");
    sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (5, 30, ?1), (5, 31, ?2)",
        {"<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/><configs "
         "clientId=\"5\"/></EVGui_PatchUAContentConfigs>",
         "<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/><configs "
         "clientId=\"6\"/></EVGui_PatchUAContentConfigs>"});
    EXPECT_TRUE(getPatchUaConfigs(5, configs));
    auto* list = configs.getlistobject<EVGui::PatchUAContentConfig>(Configs::configs, false);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].getint64(EVGui::PatchUAContentConfigFields::clientId), 5);

    sql("UPDATE PatchUAContentConfig SET contentXml = '<SomethingElse/>' WHERE releaseId = 31");
    EXPECT_FALSE(getPatchUaConfigs(5, configs));
    EXPECT_EQ(configs.getlistobject<EVGui::PatchUAContentConfig>(Configs::configs, false)->size(), 1u);
}

// The cache contents of the two newest releases, the service pack of one
// cache and the content configuration, each with each of its reads denied in
// turn: the answer (true or false) and what it filled, whole.
TEST_F(SoftwareCacheLookups, EachDeniedReadAnswersItsOutcomeWhole) {
    sql("INSERT INTO SimOperatingSystem (id, name) VALUES (6, 'Windows Server'), (34, 'Linux x86_64')");
    ASSERT_EQ(SetOSTypesInfo(), 0);
    release(31, "11.0.1");
    release(32, "11.0.2");
    cache(5, 32, 6, "1", "3", "KB7", "pkg1");
    cache(5, 32, 34, "2", "");
    cache(5, 31, 6, "9", "");
    sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (5, 32, ?1)",
        {"<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/><configs "
         "clientId=\"6\"/></EVGui_PatchUAContentConfigs>"});
    const auto answer = [](bool done, const std::vector<const FkMessageBase*>& filled) {
        std::string text = std::string("answer: ") + (done ? "true" : "false") + "\n";
        for (const FkMessageBase* message : filled) {
            std::string xml;
            EXPECT_EQ(message->serialize(xml, false), 0);
            text += xmlLines(xml) + "\n";
        }
        return text;
    };
    struct Case {
        const char* name;
        std::function<std::string()> run;
        std::vector<const char*> outcomes;  // each once
        std::vector<int> each;              // the nth read's outcome
    };
    const Case cases[] = {
        {"cache contents",
         [&] {
             std::vector<EVGui::CacheContents> contents;
             const bool done = getSoftwareCacheContents(5, contents);
             std::vector<const FkMessageBase*> filled;
             for (const EVGui::CacheContents& c : contents) filled.push_back(&c);
             return answer(done, filled);
         },
         {R"(answer: true
rows: none
records: none
)",
          R"(answer: true
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.2">
  <servicePacks osName="Windows Server" version="11.0.2.1.3" additionalUpdates="KB7" packagesInCache="pkg1" />
  <servicePacks osName="Linux x86_64" version="11.0.2.2" />
</EVGui_CacheContents>

<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.1">
  <servicePacks osName="Windows Server" version="11.0.1.9" />
</EVGui_CacheContents>

rows: none
records: none
)",
          R"(answer: true
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.2">
  <servicePacks osName="Linux x86_64" version="11.0.2.2" />
</EVGui_CacheContents>

<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.1">
  <servicePacks osName="Windows Server" version="11.0.1.9" />
</EVGui_CacheContents>

rows: none
records: none
)",
          R"(answer: true
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.2">
  <servicePacks osName="Windows Server" version="11.0.2.1.3" additionalUpdates="KB7" packagesInCache="pkg1" />
</EVGui_CacheContents>

<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.1">
  <servicePacks osName="Windows Server" version="11.0.1.9" />
</EVGui_CacheContents>

rows: none
records: none
)",
          R"(answer: true
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.2">
  <servicePacks osName="Windows Server" version="11.0.2.1.3" additionalUpdates="KB7" packagesInCache="pkg1" />
  <servicePacks osName="Linux x86_64" version="11.0.2.2" />
</EVGui_CacheContents>

<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CacheContents release="11.0.1" servicePacks="" />

rows: none
records: none
)"},
         {0, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
          3, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"service pack",
         [&] {
             std::string servicePack = "old", added = "old";
             const bool done = GetSPInCacheFromDB(32, 5, 6, servicePack, added);
             return answer(done, {}) + "servicePack [" + servicePack + "] added [" + added + "]\n";
         },
         {R"(answer: false
servicePack [] added []
rows: none
records: none
)"},
         {0}},
        {"content configuration",
         [&] {
             EVGui::PatchUAContentConfigs configs;
             const bool done = getPatchUaConfigs(5, configs);
             return answer(done, {&configs});
         },
         {R"(answer: true
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PatchUAContentConfigs />

rows: none
records: none
)"},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(c.run), c.outcomes, c.each);
    }
}

TEST_F(SoftwareCacheLookups, OpenTableAnswersAFailedFetchInTheReply) {
    SimAllOmbrelRel empty(0, nullptr);
    std::string reply = "request";
    EXPECT_EQ(openTable(reply, &empty), 0);
    KZGui::GenericResp failure;
    ASSERT_EQ(failure.unserialize(reply), 0) << reply;
    EXPECT_EQ(failure.getint64(KZGui::GenericRespFields::errorCode), 1);
    EXPECT_EQ(failure.getstring(KZGui::GenericRespFields::errorMessage), empty.getErrorStr(100));

    release(30, "11.0.0");
    SimAllOmbrelRel releases(0, nullptr);
    reply = "request";
    EXPECT_EQ(openTable(reply, &releases), 0);
    EXPECT_EQ(reply, "request");
    EXPECT_EQ(releases.getDataPtr()->id, 30);
    releases.closeCursor();
}

// Each function is a symbol of the library under its own name.
TEST(SoftwareCacheExports, EveryFunctionIsExportedUnderItsName) {
    const struct {
        const char* name;
        void* address;
    } functions[] = {
        {"IsUnix", reinterpret_cast<void*>(&IsUnix)},
        {"getOSName", reinterpret_cast<void*>(&getOSName)},
        {"FindSPPathForOS", reinterpret_cast<void*>(&FindSPPathForOS)},
        {"GetHighestSP", reinterpret_cast<void*>(&GetHighestSP)},
        {"GetCUInCacheFromDB", reinterpret_cast<void*>(&GetCUInCacheFromDB)},
        {"GetSPInCacheFromDB", reinterpret_cast<void*>(&GetSPInCacheFromDB)},
        {"getSoftwareCacheContents", reinterpret_cast<void*>(&getSoftwareCacheContents)},
        {"getPatchUaConfigs", reinterpret_cast<void*>(&getPatchUaConfigs)},
        {"openTable", reinterpret_cast<void*>(&openTable)},
    };
    for (const auto& f : functions) {
        Dl_info info{};
        ASSERT_NE(dladdr(f.address, &info), 0) << f.name;
        ASSERT_NE(info.dli_sname, nullptr) << f.name;
        EXPECT_NE(std::string(info.dli_fname).find("libEvAppMgr.so"), std::string::npos) << f.name;
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        ASSERT_EQ(status, 0) << info.dli_sname;
        const std::string symbol = demangled.get();  // "NAME(ARGS)", or "NAME[abi:...](ARGS)"
        EXPECT_EQ(symbol.substr(0, symbol.find_first_of("([")), f.name) << symbol;
        EXPECT_EQ(dlsym(RTLD_DEFAULT, info.dli_sname), f.address) << f.name;
    }
}

}  // namespace software_cache_lookups_test
