// HTML to PDF: the page's files written into the thread's working folder,
// the export tool's arguments, the PDF streamed back whole, and what every
// ending leaves behind (nothing); names reduced to their last component.

#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/InstallationHome.h"
#include "tests/support/ServerDb.h"
#include "tools/CommandLineProcess.h"
#include "tools/HtmlToPdf.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace html_to_pdf_test {

using Arguments = std::vector<std::string>;
namespace Fields = App::ConvertHtmlToPDFReqFields;
namespace File = App::ExportFileFields;
namespace Locale = KzEntities::LocaleEntityFields;
const char* const kTool = "ExportToPDF.exe";

struct PageFile {
    std::string name;
    std::string content;
    bool page = false;
};

struct LocaleFields {
    std::string name, language, country;
};

// What the stand-in makes of a page.
std::string pdfOf(const std::string& name, const std::string& html) {
    return "%PDF-1.4\n% converted from " + name + "\n" + html + "\n%%EOF\n";
}

class HtmlToPdf : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        previousRound = setCommandLineWaitRound(std::chrono::milliseconds(20));
        working = home.temporary() + "/HtmlToPdf_" + std::to_string(static_cast<unsigned long>(gettid()));
        envelope.console(1);
    }
    void TearDown() override {
        setCommandLineWaitRound(previousRound);
        std::ifstream pidFile(tempDir().file("pid"));
        if (pid_t pid = 0; pidFile >> pid) kill(pid, SIGKILL);
        ServerDbTest::TearDown();
    }

    static App::ConvertHtmlToPDFReq request(const std::vector<PageFile>& files,
                                            std::optional<LocaleFields> locale = std::nullopt) {
        App::ConvertHtmlToPDFReq request;
        request.setint64(Fields::sessionId, 7);
        request.setstring(Fields::orientation, "landscape");
        request.setint64(Fields::leftMargin, 1);
        request.setint64(Fields::rightMargin, 2);
        request.setint64(Fields::topMargin, 3);
        request.setint64(Fields::bottomMargin, 4);
        if (locale) {
            KzEntities::LocaleEntity entity;
            if (!locale->name.empty()) entity.setstring(Locale::localeName, locale->name);
            if (!locale->language.empty()) entity.setstring(Locale::language, locale->language);
            if (!locale->country.empty()) entity.setstring(Locale::country, locale->country);
            request.setObjectAccessor(Fields::locale, entity);
        }
        std::vector<App::ExportFile> list;
        for (const PageFile& file : files) {
            App::ExportFile entry;
            entry.setstring(File::fileName, file.name);
            if (!file.content.empty()) entry.setbstring(File::content, file.content);
            if (file.page) entry.setint64(File::htmlFile, 1);
            list.push_back(entry);
        }
        request.setlistobject(Fields::files, list);
        return request;
    }
    // The PDF streamed back, or the reason why none was: its code and text.
    struct Result {
        long result;
        std::optional<std::string> pdf;
        GenericFailure failure;
    };
    Result convert(const App::ConvertHtmlToPDFReq& request) {
        const StreamedAnswer streamed = callStreamed("onMsgConvertHtmlToPDF", request, envelope);
        EXPECT_TRUE(streamed.reply.ended());
        const auto messages = streamed.messages();
        Result result{streamed.answer.result, std::nullopt, {0, ""}};
        if (!messages.empty()) {
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_TRUE(streamed.answer.xml.empty()) << streamed.answer.xml;
            App::ConvertHtmlToPDFResp reply;
            EXPECT_EQ(reply.unserialize(messages[0]), 0);
            auto* file = reply.getObjectAccessor<App::ExportFile>(true, App::ConvertHtmlToPDFRespFields::file);
            result.pdf = file->getbstring(File::content);
            EXPECT_EQ(file->getint64(File::fileSize), static_cast<int64_t>(result.pdf->size()));
            EXPECT_FALSE(file->isSet(File::fileName));
        } else {
            result.failure = streamed.answer.failure();
        }
        return result;
    }
    // Everything left in the temporary directory.
    std::vector<std::string> leftOver() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.temporary()))
            names.push_back(std::filesystem::relative(entry.path(), home.temporary()).string());
        return names;
    }
    Arguments exportArguments(const std::string& page, const std::string& pdf,
                              const std::optional<std::string>& locale = std::nullopt) const {
        Arguments arguments{"sessionid=7",   "orientation=landscape", "leftMargin=1",
                            "rightMargin=2", "topMargin=3",           "bottomMargin=4"};
        if (locale) arguments.push_back("locale=" + *locale);
        arguments.insert(arguments.end(), {"file=" + working + "/" + page, "outdir=" + working, "outfilename=" + pdf});
        return arguments;
    }

    InstallationHome home{tempDir()};
    Envelope envelope;
    std::string working;
    std::chrono::milliseconds previousRound{};
};

TEST_F(HtmlToPdf, ThePageIsConvertedAndStreamedAndNothingStays) {
    home.install(kTool);
    const std::string html = "<html><body>report</body></html>";
    const Result result =
        convert(request({{"style.css", "body{}"}, {"report.html", html, true}}, LocaleFields{"", "en", "US"}));
    EXPECT_EQ(result.result, -1);
    EXPECT_EQ(result.pdf, pdfOf("report.html", html));
    EXPECT_EQ(home.runs(kTool), (std::vector<Arguments>{exportArguments("report.html", "report.pdf", "en_US")}));
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

// A PDF larger than two reading chunks arrives whole.
TEST_F(HtmlToPdf, ALargePdfArrivesWhole) {
    home.install(kTool);
    std::string html(250000, '\0');
    for (size_t k = 0; k < html.size(); ++k) html[k] = static_cast<char>('a' + k % 26);
    const Result result = convert(request({{"big.htm", html, true}}));
    EXPECT_EQ(result.result, -1);
    EXPECT_EQ(result.pdf, pdfOf("big.htm", html));
}

TEST_F(HtmlToPdf, NamesLocalesAndLeftOvers) {
    home.install(kTool);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<PageFile> files;
        std::optional<LocaleFields> locale;
        Arguments arguments;
        std::string pdfOf;                               // the page the PDF was made of
        std::optional<std::string> html = std::nullopt;  // its content, when not the last file's
    };
    const Case cases[] = {
        {"a.htm gives apdf", [] {}, {{"a.htm", "A", true}}, std::nullopt, exportArguments("a.htm", "apdf"), "a.htm"},
        {"a nested name is written under its last component",
         [] {},
         {{"pages\\css\\site.css", "x"}, {"pages/r/report.html", "R", true}},
         std::nullopt,
         exportArguments("report.html", "report.pdf"),
         "report.html"},
        {"a climbing name stays in the working folder",
         [] {},
         {{"../../../evil.html", "E", true}},
         std::nullopt,
         exportArguments("evil.html", "evil.pdf"),
         "evil.html"},
        {"the locale's own name",
         [] {},
         {{"p.html", "P", true}},
         LocaleFields{"de_DE", "en", "US"},
         exportArguments("p.html", "p.pdf", "de_DE"),
         "p.html"},
        {"only one of the locale's parts: no locale",
         [] {},
         {{"p.html", "P", true}},
         LocaleFields{"", "en", ""},
         exportArguments("p.html", "p.pdf"),
         "p.html"},
        {"a name with a blank stays one argument",
         [] {},
         {{"my page.html", "M", true}},
         std::nullopt,
         exportArguments("my page.html", "my page.pdf"),
         "my page.html"},
        {"a working folder left over from this thread is replaced",
         [&] {
             std::filesystem::create_directories(working + "/old");
             std::ofstream(working + "/old/stale") << "stale";
         },
         {{"p.html", "P", true}},
         std::nullopt,
         exportArguments("p.html", "p.pdf"),
         "p.html"},
        {"a later file of the same last component is appended to the earlier one",
         [] {},
         {{"one/p.html", "first", true}, {"two/p.html", "-second"}},
         std::nullopt,
         exportArguments("p.html", "p.pdf"),
         "p.html",
         "first-second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(home.folder() + "/ExportToPDF.exe.args");
        c.prepare();
        const Result result = convert(request(c.files, c.locale));
        EXPECT_EQ(result.result, -1);
        EXPECT_EQ(result.pdf, pdfOf(c.pdfOf, c.html.value_or(c.files.back().content)));
        EXPECT_EQ(home.runs(kTool), std::vector<Arguments>{c.arguments});
        EXPECT_EQ(leftOver(), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(tempDir().path().parent_path() / "evil.html"));
    }
}

TEST_F(HtmlToPdf, RequestsThatSendNoPdf) {
    const std::string tool = home.folder() + "/" + kTool;
    const auto localized = [](unsigned long messageId, const std::string& path, int code) {
        EvEvent event;
        event << path.c_str() << code;
        return event.evPrintf(messageId);
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<PageFile> files;
        GenericFailure failure;
    };
    const GenericFailure noPage{1,
                                "The request holds no HTML page to convert: no file with content is marked as the "
                                "page under a name of at least five characters."};
    const Case cases[] = {
        {"no export tool", [] {}, {{"p.html", "P", true}}, {1, "cannot start " + tool + ": No such file or directory"}},
        {"a tool that fails",
         [&] { home.script(kTool, "exit 2"); },
         {{"p.html", "P", true}},
         {1, "The process [" + tool + "] ended with exit code [2]."}},
        {"a tool that writes no PDF",
         [&] { home.script(kTool, "exit 0"); },
         {{"p.html", "P", true}},
         {ENOENT, localized(Msg::FileNotRead, working + "/p.pdf", ENOENT)}},
        {"a tool that outlives HtmlToPdfWaitTime",
         [&] {
             home.setting("Rarazize", "HtmlToPdfWaitTime", "2");
             home.script(kTool, "echo $$ > '" + tempDir().file("pid") + "'\nexec sleep 30");
         },
         {{"p.html", "P", true}},
         {1, ""}},
        {"no file is marked as the page", [&] { home.install(kTool); }, {{"p.html", "P"}}, noPage},
        {"a page name of four characters", [&] { home.install(kTool); }, {{".htm", "P", true}}, noPage},
        {"no files", [&] { home.install(kTool); }, {}, noPage},
        {"a page named \"..\"", [&] { home.install(kTool); }, {{"..", "P", true}}, noPage},
        {"a page without content", [&] { home.install(kTool); }, {{"p.html", "", true}}, noPage},
        {"a page whose name is too long to be a file",
         [&] { home.install(kTool); },
         {{std::string(300, 'n') + ".html", "P", true}},
         {ENAMETOOLONG, localized(Msg::FileNotWritten, working + "/" + std::string(300, 'n') + ".html", ENAMETOOLONG)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(tool);
        c.prepare();
        const Result result = convert(request(c.files));
        EXPECT_EQ(result.result, 0);
        EXPECT_FALSE(result.pdf);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(leftOver(), std::vector<std::string>{});
    }
}

// Without a file list nothing is written or removed: the working folder stays
// until the thread's next request replaces it.
TEST_F(HtmlToPdf, WithoutAFileListTheWorkingFolderStays) {
    home.install(kTool);
    App::ConvertHtmlToPDFReq bare;
    bare.setint64(Fields::sessionId, 7);
    const Result result = convert(bare);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.failure.first, 1);
    EXPECT_EQ(leftOver(), std::vector<std::string>{std::filesystem::path(working).filename().string()});
    EXPECT_TRUE(home.runs(kTool).empty());

    EXPECT_EQ(convert(request({{"p.html", "P", true}})).result, -1);
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

// A working folder that cannot be made (a link to nowhere holds its name):
// the files go into the temporary directory itself, and of those only what
// the request wrote is removed, never what was there before it.
TEST_F(HtmlToPdf, WithoutAWorkingFolderTheTemporaryDirectoryIsUsed) {
    home.install(kTool);
    const std::string temporary = home.temporary();
    std::filesystem::create_symlink(temporary + "/nowhere", working);
    std::ofstream(temporary + "/shared.css") << "kept";
    const Result result = convert(request({{"page.html", "H", true}, {"shared.css", ""}, {"style.css", "body{}"}},
                                          LocaleFields{"fr_FR", "", ""}));
    EXPECT_EQ(result.result, -1);
    EXPECT_EQ(result.pdf, pdfOf("page.html", "H"));
    EXPECT_EQ(home.runs(kTool), (std::vector<Arguments>{{"sessionid=7", "orientation=landscape", "leftMargin=1",
                                                         "rightMargin=2", "topMargin=3", "bottomMargin=4",
                                                         "locale=fr_FR", "file=" + temporary + "/page.html",
                                                         "outdir=" + temporary, "outfilename=page.pdf"}}));
    std::vector<std::string> left = leftOver();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{std::filesystem::path(working).filename().string(), "shared.css"}));
    std::ifstream shared(temporary + "/shared.css");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shared), {}), "kept");
}

TEST_F(HtmlToPdf, WithoutATemporaryDirectory) {
    home.install(kTool);
    std::ofstream(tempDir().file("plain")) << "a file";
    home.setting("Base", "sTempDirectory", tempDir().file("plain") + "/temp");
    std::string directory = "unchanged";
    EXPECT_FALSE(getJobsResultsDirectory(directory));
    EXPECT_EQ(directory, "unchanged");
    const Result result = convert(request({{"p.html", "P", true}}));
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.failure, (GenericFailure{1, EvEvent().evPrintf(Msg::TemporaryDirectoryNotFound)}));
    EXPECT_TRUE(home.runs(kTool).empty());
}

}  // namespace html_to_pdf_test
