#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tools/ConsoleUpdates.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace console_updates_test {

namespace Piece = EVGui::PatchFileFields;

std::string bytes(size_t size, char seed) {
    std::string data(size, '\0');
    for (size_t k = 0; k < size; ++k) data[k] = static_cast<char>(seed + k % 251);
    return data;
}

// The patch directory holds the Linux console's (type 9) update files
// "empty" (0 bytes), "exact" (102,400), "over" (102,401) and "lib/x.jar"
// (10), and an empty console package of that type; the central server
// (client 2) runs release 30, whose Linux console patches are p1, p2 and p3
// (p3 without a name).
class ConsoleUpdates : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        const std::string patches = work.file("patches");
        updates = patches + "/ConsoleUpdates/9";
        package = patches + "/ConsolePackage/11_2040/9";
        std::filesystem::create_directories(updates + "/lib");
        std::filesystem::create_directories(package);
        for (const auto& [name, size] :
             {std::pair<const char*, size_t>{"empty", 0}, {"exact", 102400}, {"over", 102401}, {"lib/x.jar", 10}})
            std::ofstream(updates + "/" + name, std::ios::binary) << bytes(size, name[0]);
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(patches), 0);
        seedClient(2, "server").release(30);
        sql("INSERT INTO PatchConsoleUpdates (id, name, release, osType) VALUES ('p1', 'one', 30, 9), "
            "('p2', 'two', 30, 9), ('p3', NULL, 30, 9), ('w1', 'win', 30, 3), ('old', 'old', 13, 9)");
        envelope.console(1);
    }
    static EVGui::GUIPatchDownloadReq download(const std::string& osName) {
        EVGui::GUIPatchDownloadReq request;
        request.setstring(EVGui::GUIPatchDownloadReqFields::osName, osName);
        request.setstring(EVGui::GUIPatchDownloadReqFields::processor, "x86_64");
        return request;
    }
    // Each piece as "NAME START-END", and the bytes of each file joined.
    struct Pieces {
        std::vector<std::string> pieces;
        std::map<std::string, std::string> files;
    };
    // The pieces among `messages`, from the one at `first` on.
    static Pieces pieces(const std::vector<std::string>& messages, size_t first = 1) {
        Pieces result;
        for (size_t k = first; k < messages.size(); ++k) {
            EVGui::PatchFile piece;
            EXPECT_EQ(piece.unserialize(messages[k]), 0);
            const std::string name = piece.getstring(Piece::fileName);
            result.pieces.push_back(name + " " + std::to_string(piece.getint64(Piece::startOffset)) + "-" +
                                    std::to_string(piece.getint64(Piece::endOffset)));
            result.files[name] += piece.getbstring(Piece::data);
        }
        return result;
    }

    // Runs streamed handler `name` on a socket that holds little, and cuts
    // the file at `path` to `shrunk` bytes once its first piece is on its
    // way: the handler is then still within that piece.
    StreamedAnswer streamWhileShrinking(const std::string& name, const FkMessageBase& request, const std::string& path,
                                        uintmax_t shrunk) {
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        const int little = 4096;
        setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &little, sizeof little);
        envelope->socket.attach(fds[0]);
        StreamedAnswer streamed;
        std::thread handler([&] {
            streamed.answer = callXml(name, request, envelope);
            ::shutdown(fds[0], SHUT_WR);
        });
        std::string stream;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[1], buffer, sizeof buffer)) > 0;) {
            const bool firstPieceOnItsWay = stream.size() < kPatchPieceSize / 2;
            stream.append(buffer, static_cast<size_t>(n));
            if (firstPieceOnItsWay && stream.size() >= kPatchPieceSize / 2) std::filesystem::resize_file(path, shrunk);
        }
        handler.join();
        ::close(fds[0]);
        ::close(fds[1]);
        envelope->socket.attach(-1);
        streamed.reply = parseReply(stream);
        return streamed;
    }

    TempDir work;  // apart from the database's folder, which no download reads
    std::string updates, package;
    Envelope envelope;
};

TEST_F(ConsoleUpdates, EveryFileStreamsInPiecesOfAtMost102400Bytes) {
    const StreamedAnswer streamed = callStreamed("downloadGuiPatches", download("Linux"), envelope);
    EXPECT_EQ(streamed.answer.result, 0);
    EXPECT_TRUE(streamed.reply.ended());
    const std::vector<std::string> messages = streamed.messages();
    ASSERT_FALSE(messages.empty());
    EVGui::DownloadInfo start;
    ASSERT_EQ(start.unserialize(messages[0]), 0);
    EXPECT_EQ(start.getint64(EVGui::DownloadInfoFields::number), 0);
    EXPECT_EQ(start.getstring(EVGui::DownloadInfoFields::installerName), "GUIUpdateInstaller");
    const Pieces sent = pieces(messages);
    EXPECT_EQ(sent.pieces, (std::vector<std::string>{"empty 0-0", "exact 0-102400", "lib/x.jar 0-10", "over 0-102400",
                                                     "over 102400-102401"}));
    for (const auto& [name, data] : sent.files) EXPECT_EQ(data, bytes(data.size(), name[0])) << name;
    EXPECT_EQ(sent.files.at("over").size(), 102401u);
}

TEST_F(ConsoleUpdates, DownloadsThatSendNothing) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string osName;
        size_t messages;
    };
    const Case cases[] = {
        {"a cancelled request sends only the start",
         [&] {
             sql("INSERT INTO EvCancelledOps (serverSeqNum, opType, userId) "
                 "VALUES (41, 0, 1)");
         },
         "Linux", 1},
        {"no updates folder for Windows consoles", [] {}, "Windows", 0},
        {"an empty updates folder",
         [&] {
             std::filesystem::remove_all(updates);
             std::filesystem::create_directory(updates);
         },
         "Linux", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const StreamedAnswer streamed = callStreamed("downloadGuiPatches", download(c.osName), envelope);
        EXPECT_EQ(streamed.messages().size(), c.messages);
        EXPECT_TRUE(streamed.reply.ended());
    }
}

// A file that yields fewer bytes than its listed size ends the download with
// an error after the pieces it had, on either road.
TEST_F(ConsoleUpdates, AFileShorterThanListedEndsTheDownloadWithAnError) {
    EVGui::GPDownloadReq byName;
    byName.setliststring(EVGui::GPDownloadReqFields::files, {"big"});
    byName.getObjectAccessor<EVGui::GPVersionInfo>(true, EVGui::GPDownloadReqFields::versionInfo)
        ->setint64(EVGui::GPVersionInfoFields::osType, 9);
    struct Case {
        const char* handler;
        EVGui::GUIPatchDownloadReq updates;
        EVGui::GPDownloadReq package;
        bool byName;
        long result;
        size_t firstPiece;
    };
    const Case cases[] = {
        {"downloadGuiPatches", download("Linux"), {}, false, -1, 1},
        {"onDowloadGUIPatchesRequest", {}, byName, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        std::filesystem::remove_all(updates);
        std::filesystem::create_directory(updates);
        const std::string path = (c.byName ? package : updates) + "/big";
        std::ofstream(path, std::ios::binary) << bytes(20 * kPatchPieceSize, 'b');
        EvLogCapture log;
        const StreamedAnswer streamed =
            streamWhileShrinking(c.handler, c.byName ? static_cast<const FkMessageBase&>(c.package) : c.updates, path,
                                 5 * kPatchPieceSize + 7);
        EXPECT_EQ(streamed.answer.result, c.result);
        EXPECT_TRUE(streamed.reply.ended());
        const Pieces sent = pieces(streamed.messages(), c.firstPiece);
        EXPECT_EQ(sent.pieces,
                  (std::vector<std::string>{"big 0-102400", "big 102400-204800", "big 204800-307200",
                                            "big 307200-409600", "big 409600-512000", "big 512000-512007"}));
        EXPECT_TRUE(log.contains("ended at 512007 of its 2048000 bytes."));
    }
}

// The decoding's failures answer code 1, after their lines.
TEST_F(ConsoleUpdates, MessageLayerFailuresAnswerCodeOne) {
    const struct {
        bool failInitialize;
        const char* lineEnd;
    } cases[] = {
        {true, "] returned from FkMessageBase::Initialize."},
        {false, "] returned from unserialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineEnd);
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onCheckGUIUpdates", envelope, c.failInitialize);
        EXPECT_EQ(failure.answer.result, 1);
        EXPECT_EQ(failure.answer.failure().first, 1);
        EXPECT_TRUE(failure.logged("Error [", c.lineEnd));
        EXPECT_TRUE(failure.logged("sending xml error to gui", ""));
        if (!c.failInitialize) {
            EXPECT_EQ(failure.answer.failure().second, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
        }
    }
}

// An answer that cannot be encoded fails with the encoder's code, after its
// line, and leaves no answer.
TEST_F(ConsoleUpdates, AnAnswerThatCannotBeEncodedFails) {
    EVGui::CheckForGuiPatches check;
    check.setstring(EVGui::CheckForGuiPatchesFields::osName, "Linux");
    const struct {
        const char* handler;
        std::string request;
        const char* line;
    } cases[] = {
        {"onCheckGUIUpdates", check.getSerializedXMLString(false),
         "] returned from EVGui::GuiPatchesAvailableForInstall::serialize."},
        {"onGUIPatchingRequest", EVGui::GUIPatchingReq().getSerializedXMLString(false),
         "] returned from EVGui::GUIPatchingResp::serialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        EvLogCapture log;
        FkMessageTestHooks::failSerialize(true);
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_NE(answer.result, 0);
        EXPECT_TRUE(answer.xml.empty()) << answer.xml;
        EXPECT_TRUE(log.contains("Error [" + std::to_string(answer.result) + c.line));
    }
}

TEST_F(ConsoleUpdates, AnUndecodableRequestIsAnsweredAndOnlyEnded) {
    StreamedAnswer streamed;
    streamed.reply = envelope.run(
        [&](MessageInfo*) { streamed.answer = callXmlText("downloadGuiPatches", "<not-a-request", envelope); });
    EXPECT_EQ(streamed.answer.result, 1);
    EXPECT_EQ(streamed.answer.failure().first, 1);
    EXPECT_TRUE(streamed.messages().empty());
    EXPECT_TRUE(streamed.reply.ended());
}

TEST_F(ConsoleUpdates, PatchesNotYetInstalled) {
    struct Case {
        const char* name;
        std::string osName, processor;
        std::vector<std::string> installed;
        std::vector<std::string> patches;  // "ID NAME", "ID" without a name
    };
    const Case cases[] = {
        {"none installed", "Linux", "x86_64", {}, {"p1 one", "p2 two", "p3"}},
        {"two installed", "Linux", "", {"p1", "p3"}, {"p2 two"}},
        {"Windows without x86 is type 3", "Windows 2019", "amd64", {}, {"w1 win"}},
        {"an id that names no patch", "Linux", "", {"p"}, {"p1 one", "p2 two", "p3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::CheckForGuiPatches request;
        request.setstring(EVGui::CheckForGuiPatchesFields::osName, c.osName);
        request.setstring(EVGui::CheckForGuiPatchesFields::processor, c.processor);
        if (!c.installed.empty()) request.setliststring(EVGui::CheckForGuiPatchesFields::installedPatches, c.installed);
        const XmlAnswer answer = callXml("onCheckGUIUpdates", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto reply = answer.decode<EVGui::GuiPatchesAvailableForInstall>();
        std::vector<std::string> listed;
        if (auto* patches =
                reply.getlistobject<EVGui::PatchInfo>(EVGui::GuiPatchesAvailableForInstallFields::patches, false))
            for (const EVGui::PatchInfo& patch : *patches)
                listed.push_back(patch.getstring(EVGui::PatchInfoFields::id) +
                                 (patch.isSet(EVGui::PatchInfoFields::name)
                                      ? " " + patch.getstring(EVGui::PatchInfoFields::name)
                                      : ""));
        EXPECT_EQ(listed, c.patches);
    }
    // Without a release of the central server the patches of release 13.
    sql("DELETE FROM APP_Client WHERE id = 2");
    EVGui::CheckForGuiPatches request;
    request.setstring(EVGui::CheckForGuiPatchesFields::osName, "Linux");
    auto reply = callXml("onCheckGUIUpdates", request, envelope).decode<EVGui::GuiPatchesAvailableForInstall>();
    ASSERT_NE(reply.getlistobject<EVGui::PatchInfo>(EVGui::GuiPatchesAvailableForInstallFields::patches, false),
              nullptr);
    EXPECT_EQ(reply.getlistobject<EVGui::PatchInfo>(EVGui::GuiPatchesAvailableForInstallFields::patches, false)
                  ->at(0)
                  .getstring(EVGui::PatchInfoFields::id),
              "old");
}

TEST(ConsoleOsType, SubstringsInOrder) {
    struct Case {
        const char* osName;
        const char* processor;
        int type;
    };
    const Case cases[] = {
        {"Windows 10", "x86", 1}, {"Windows 10", "arm64", 3}, {"Unix Linux", "x86", 5}, {"solaris", "", 6},
        {"Solaris", "", 1},       {"Linux", "anything", 9},   {"Darwin", "", 12},       {"", "", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(getOsType(c.osName, c.processor), c.type) << c.osName << "/" << c.processor;
}

// Each file listed with its size and times: its last write as set, its
// creation time the one the file system gives (its status change).
TEST_F(ConsoleUpdates, FolderListing) {
    std::map<std::string, std::string> created;
    for (const auto& [name, written] : {std::pair<const char*, long>{"empty", 1500000001},
                                        {"exact", 1500000002},
                                        {"over", 1500000003},
                                        {"lib/x.jar", 1500000004}}) {
        const std::string path = updates + "/" + name;
        const struct timespec times[2] = {{written, 0}, {written, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        created[name] = std::to_string(facts.st_ctime);
    }
    std::vector<FileDef> files;
    int64_t total = 0;
    std::string relative;
    EXPECT_EQ(GetFilesFolders(updates + "/", relative, files, total, "", true, false), 1);
    std::vector<std::string> listed;
    for (const FileDef& file : files)
        listed.push_back(file.name + " " + std::to_string(file.size) + " written " +
                         std::to_string(file.lastWriteTime) +
                         (std::to_string(file.creationTime) == created[file.name] ? " created" : " not created"));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "empty 0 written 1500000001 created", "exact 102400 written 1500000002 created",
                          "lib/x.jar 10 written 1500000004 created", "over 102401 written 1500000003 created"}));
    EXPECT_EQ(total, 102400 + 102401 + 10);

    std::string found;
    std::vector<FileDef> none;
    EXPECT_EQ(GetFilesFolders(updates + "/", found, none, total, "li", true, true), 0);
    EXPECT_EQ(found, "/lib/");
    EXPECT_TRUE(none.empty());
}

}  // namespace console_updates_test
