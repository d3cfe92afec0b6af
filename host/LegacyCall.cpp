#include "host/LegacyCall.h"

#include "framework/HostInterface.h"
#include "framework/MessageWalker.h"
#include "host/ExitCodes.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvBrowserSession.h"

#include <sys/socket.h>
#include <unistd.h>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Writes `text` at `at`, answering the end.
template <size_t N>
char* put(char* at, const char (&text)[N]) {
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

// Writes `value` in decimal at `at` (room for 10 digits), answering the end.
char* putNumber(char* at, uint32_t value) { return std::to_chars(at, at + 10, value).ptr; }

// Appends `value` in decimal.
void appendNumber(std::string& text, uint32_t value) {
    char digits[10];
    text.append(digits, putNumber(digits, value));
}

// Appends an item's value: a printable text quoted (without its final NUL),
// a 4-byte number in decimal, any other bytes in hexadecimal.
void appendItemData(std::string& line, const char* data, unsigned int length) {
    bool printable = true;
    for (unsigned int i = 0; i < length && printable; ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        printable = std::isprint(c) || c == '\n' || c == '\t' || (c == 0 && i + 1 == length);
    }
    if (printable) {
        line += '"';
        line.append(data, length && data[length - 1] == 0 ? length - 1 : length);
        line += '"';
        return;
    }
    if (length == 4) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[i]);
        appendNumber(line, v);
        return;
    }
    static const char kDigits[] = "0123456789abcdef";
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        line += kDigits[c >> 4];
        line += kDigits[c & 0xF];
    }
}

// One line per item, the lines gathered and written a run at a time: a list
// of many items costs its formatting, not a call of the printing library per
// line, and no more memory than a run.
void printItems(FILE* out, std::string& payload, uint32_t count) {
    constexpr size_t kRun = 64 * 1024;
    MessageWalker walker;
    // The items are read where they stand: printing needs no copy of them.
    walker.setBuffer(payload.data(), payload.size(), nullptr, payload.size() + 1, count, false);
    unsigned int id = 0, length = 0;
    std::string lines;
    lines.reserve(2 * kRun);
    for (const char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length)) {
        char head[40];  // "  item ID [LENGTH] "
        char* end = putNumber(put(head, "  item "), id);
        end = put(putNumber(put(end, " ["), length), "] ");
        lines.append(head, end);
        appendItemData(lines, data, length);
        lines += '\n';
        if (lines.size() >= kRun) {
            std::fwrite(lines.data(), 1, lines.size(), out);
            lines.clear();
        }
    }
    std::fwrite(lines.data(), 1, lines.size(), out);
}

// Runs `call` with the envelope on one end of a socket pair while `read`
// reads the other end until the call has ended and the end is closed.
template <class Call, class Read>
bool onSocketPair(MessageInfo& info, Call call, Read read) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        std::perror("socketpair");
        return false;
    }
    info.socket.attach(fds[0]);
    std::thread handler([&] {
        call();
        shutdown(fds[0], SHUT_WR);
    });
    CYulSocket peer(fds[1]);
    read(peer);
    handler.join();
    info.socket.close();
    peer.close();
    return true;
}

}  // namespace

bool runStreamedCall(const std::string& method, MessageInfo& info, std::string& xml, long& result,
                     const std::vector<unsigned long>& numbers, FILE* out, size_t& streamed) {
    bool broken = false;
    streamed = 0;
    const bool ran = onSocketPair(
        info, [&] { callXmlHandler(method, &info, xml, result, numbers); },
        [&](CYulSocket& peer) {
            StreamedMessages messages;
            for (;;) {
                FrameHeader header;
                std::string payload;
                const FrameReadStatus read = readFrame(peer, header, payload, -1);
                if (read != FrameReadStatus::Ok) {
                    broken = read != FrameReadStatus::Closed;
                    return;
                }
                if (header.kind == FrameKind::End) std::fprintf(out, "end\n");
                if (header.kind != FrameKind::Items) continue;
                for (const StreamedMessages::Message& message : messages.take(payload, header.itemCount)) {
                    ++streamed;
                    if (message.binaryBytes)
                        std::fprintf(out, "binary %zu bytes\n", message.binaryBytes);
                    else
                        std::fprintf(out, "message %s\n", message.xml.c_str());
                }
            }
        });
    if (broken) std::fprintf(out, "broken reply\n");
    return ran && !broken;
}

int runLegacyCall(const std::string& method, MessageInfo& info, FILE* out) {
    bool answered = false, failed = false, content = false;  // content: a status or items
    const bool ran = onSocketPair(
        info, [&] { callLegacyHandler(method, &info); },
        [&](CYulSocket& peer) {
            for (;;) {
                FrameHeader header;
                std::string payload;
                FrameReadStatus read = readFrame(peer, header, payload, -1);
                if (read != FrameReadStatus::Ok) {
                    if (read != FrameReadStatus::Closed) {
                        std::fprintf(out, "broken reply\n");
                        failed = true;
                    }
                    return;
                }
                answered = true;
                content = content || header.kind == FrameKind::Status || header.kind == FrameKind::Items;
                if (header.kind == FrameKind::Status) {
                    uint32_t code = 0;
                    for (int i = 3; i >= 0 && payload.size() >= 4; --i)
                        code = (code << 8) | static_cast<unsigned char>(payload[i]);
                    const char* text = payload.size() > 4 ? payload.c_str() + 4 : "";
                    std::fprintf(out, "status %u \"%s\"\n", code, text);
                    if (code == 0) {
                        std::fprintf(stderr, "appmgr-host: %s answered a failure status: %s\n", method.c_str(), text);
                        failed = true;
                    }
                } else if (header.kind == FrameKind::Items) {
                    std::fprintf(out, "reply %u flush %u\n", header.messageType, header.flushCode);
                    printItems(out, payload, header.itemCount);
                } else if (header.kind == FrameKind::End) {
                    std::fprintf(out, "end %u\n", header.flushCode);
                }
            }
        });
    if (!ran) return 1;
    if (!answered) std::fprintf(out, "no reply\n");
    if (!content && info.messageType != MessageInfo::kNoBrowserSessionType &&
        EvBrowserSession::isBrowserSessionValid(info.browserSessionId) != 1) {
        std::fprintf(stderr, "appmgr-host: browser session %u is closed\n",
                     static_cast<unsigned>(info.browserSessionId));
        return kExitSessionClosed;
    }
    if (answered && !failed) return kExitOk;
    if (!answered) std::fprintf(stderr, "appmgr-host: %s answered nothing\n", method.c_str());
    return kExitFailure;
}
