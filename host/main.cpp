// appmgr-host: a stand-in of the event-manager host. It builds the request
// envelope and calls the library's handlers from the command line.

#include "framework/HostInterface.h"
#include "host/AnswerFailure.h"
#include "host/DatabaseFile.h"
#include "host/ExitCodes.h"
#include "host/HandlerFiles.h"
#include "host/LegacyCall.h"
#include "host/Serve.h"
#include "host/ServerAccounts.h"
#include "platform/base/Utf8Cut.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/serverdb/ServerDatabase.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Goes to stdout with exit code 0 for --help, and to stderr with kExitUsage when no command is
// given. Except for serve's --listen, each option listed here has a branch in parse(), so a new
// option needs a change in both.
const char* kUsage =
    "usage: appmgr-host COMMAND [OPTIONS]   (--OPTION VALUE or --OPTION=VALUE; -- ends the options)\n"
    "       appmgr-host --version            print the version of the library it runs (libEvAppMgr VERSION)\n"
    "commands:\n"
    "  init [--admin-name NAME]     create the server database (when missing) with what a new server holds:\n"
    "                               the administrator, user 1 (default name admin), and its own Halvorn, id 2\n"
    "  user add NAME                create an enabled user; prints its id\n"
    "  session open [--user ID]     open a browser session of the user; prints its id\n"
    "  session close ID             close a browser session\n"
    "  methods                      list the request handlers: kind, reply code, an XML handler's writer,\n"
    "                               transaction and rights check, name\n"
    "  methods --where NAME         the files of a handler or exported function: its declaration, definition,\n"
    "                               descriptor, procedure bodies and tests (paths of the source tree);\n"
    "                               --where again for more names, a blank line between listings\n"
    "  xml METHOD [OPTIONS]         run an XML handler: request XML on stdin, response on stdout\n"
    "  legacy METHOD [OPTIONS]      run a legacy handler and print its reply\n"
    "  call NAME [ARG...]           run a plain function the library exports for the host\n"
    "                               and print its text outputs and its result\n"
    "  serve [--listen 127.0.0.1:PORT] [--db PATH]\n"
    "                               answer framed requests from other processes (host/Serve.h);\n"
    "                               a client presents the token the host writes to PATH.token\n"
    "options (numbers are decimal digits, read in base 10: 010 is 10):\n"
    "  --db PATH                    the server database (default $KZ_DB_PATH, else var/halvorn.db)\n"
    "  --user ID                    calling user id (default 1, the administrator)\n"
    "  --user-name NAME             calling user name (default admin)\n"
    "  --locale N                   locale id of the request (default 0)\n"
    "  --operation N                the operation of an XML handler that takes one (1 add, 2 delete, 3 update)\n"
    "  --type-id N                  the request's type id for an XML handler that takes one\n"
    "                               (default: the class key of the request's root element)\n"
    "  --session N                  browser session id (legacy)\n"
    "  --type N                     message type (16: no browser session)\n"
    "  --requester-type N           the kind of program that sent the request (13: the command line)\n"
    "  --first-word N               first word of the item body (legacy)\n"
    "  --item ID=TEXT               a text item, NUL-terminated (legacy, repeatable)\n"
    "  --item-u32 ID=N              a 4-byte number item (legacy, repeatable)\n"
    "  --item-words ID=N[,N...]     an item of 4-byte numbers side by side (legacy, repeatable)\n"
    "  --item-u32-text ID=N,TEXT    a 4-byte number followed by a NUL-terminated text (legacy, repeatable)\n"
    "  --item-hex ID=HEX            an item of raw bytes, two hex digits each (legacy, repeatable)\n"
    "  --record N[,N...]            a fixed request record: 32-bit words from byte 8 on (legacy browse)\n"
    "  --children                   expand each listed entry into the next level (legacy browse)\n"
    "  --properties                 add each listed entry's property page (legacy browse)\n"
    "  --storage-policies           subclient lists send each subclient's storage policies only\n"
    "  --point-in-time              browse backed-up data as of the record's reference time\n"
    "exit codes:\n"
    "  0  the request was answered (init: the database is ready; user, session: done)\n"
    "  1  the request failed: a failure answered (xml: a generic response, a response's generic\n"
    "     response or error info, or its own code, not 0), a failure status or no reply (legacy),\n"
    "     a user or session refused; stderr says the code and the text\n"
    "  2  the command line is wrong\n"
    "  3  the server database cannot be opened or created: it does not exist (only init creates it),\n"
    "     is not a file, has more than one name (hard links), is served under another name,\n"
    "     or is not one of this build (stderr says how to mend it)\n"
    "  4  the request's browser session is closed (legacy)\n";

// One set of settings for the commands other than serve, with the defaults the usage text names.
// parse() does not match options to commands: user add x --locale 3 stores a locale that runUser
// never reads.
struct Options {
    std::string command, method, db, adminName = "admin";
    std::vector<std::string> where;
    uint32_t userId = 1;
    std::string userName = "admin";
    uint16_t locale = 0;
    uint32_t session = 0, type = 0, firstWord = 0, requesterType = 0;
    // Id and raw bytes, in command-line order; an id given twice is kept twice.
    std::vector<std::pair<uint32_t, std::string>> items;
    std::vector<uint32_t> record;
    // Empty when not given. --operation and --type-id both set this one entry, so the later one
    // wins.
    std::vector<unsigned long> operation;  // xml: the operation or type id of a handler that takes one
    bool children = false, properties = false, storagePolicies = false, pointInTime = false;
    std::vector<std::string> arguments;  // call, user, session
};

// std::exit does not unwind the stack, so destructors of local objects do not run. Being noreturn,
// it lets callers end a branch or a switch case with no return or break after it.
[[noreturn]] void fail(const std::string& text, int code = kExitUsage) {
    std::fprintf(stderr, "appmgr-host: %s\n", text.c_str());
    std::exit(code);
}

// A number of decimal digits only, read in base 10 (010 is 10), that fits T.
template <typename T>
T number(const char* option, const std::string& text) {
    constexpr unsigned long long kLargest = std::numeric_limits<T>::max();
    unsigned long long value = 0;
    bool fits = !text.empty();
    for (char c : text) {
        // A character below '0' wraps to a huge value: '-' is 45 - 48 = -3, which as unsigned is
        // far above 9, so one comparison catches both sides.
        const unsigned long long digit = static_cast<unsigned char>(c) - '0';
        // Tested before multiplying, so nothing overflows. For uint16_t and a value of 6553, the
        // digit 5 passes, as (65535 - 5) / 10 = 6553, while 6 fails, as 65529 / 10 is 6552. Once
        // false, fits stays false.
        fits = fits && digit <= 9 && value <= (kLargest - digit) / 10;
        if (fits) value = value * 10 + digit;
    }
    if (!fits)
        fail(std::string(option) + " needs a number from 0 to " + std::to_string(std::numeric_limits<T>::max()) +
             ", not '" + text + "'");
    return static_cast<T>(value);
}

std::pair<uint32_t, std::string> item(const char* option, const std::string& text) {
    // Only the first '=' divides, so the value may hold more: 3=a=b is id 3 with a=b.
    auto eq = text.find('=');
    if (eq == std::string::npos) fail(std::string(option) + " needs ID=VALUE");
    return {number<uint32_t>(option, text.substr(0, eq)), text.substr(eq + 1)};
}

// Comma-separated 32-bit numbers.
std::vector<uint32_t> words(const char* option, const std::string& text) {
    std::vector<uint32_t> numbers;
    // The <= lets the loop see the empty piece after a last comma, which number() refuses. For
    // "5,7" the position goes 0, 2, 4 and stops; for "5," it reaches 2, the size, and the empty
    // piece fails. An empty text fails the same way, so the result holds at least one number.
    for (size_t at = 0; at <= text.size();) {
        size_t comma = std::min(text.find(',', at), text.size());
        numbers.push_back(number<uint32_t>(option, text.substr(at, comma - at)));
        at = comma + 1;
    }
    return numbers;
}

// Bytes written as pairs of hex digits.
std::string hexBytes(const char* option, const std::string& text) {
    auto digit = [&](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        fail(std::string(option) + " needs pairs of hex digits");
    };
    // An even length keeps text[at + 1] below in range. 4a gives 4 * 16 + 10 = 74, and an empty
    // text gives no bytes.
    if (text.size() % 2) fail(std::string(option) + " needs pairs of hex digits");
    std::string bytes;
    for (size_t at = 0; at < text.size(); at += 2)
        bytes.push_back(static_cast<char>(digit(text[at]) * 16 + digit(text[at + 1])));
    return bytes;
}

// The commands that take arguments after their METHOD (or sub-command).
bool takesArguments(const std::string& command) {
    return command == "call" || command == "user" || command == "session";
}

// Goes over the words once, left to right. The first bare word is the command, the second the
// method, later ones arguments; a single-value option given twice keeps the last value. Errors and
// --help end the process, so what is returned has a command, but main() decides whether that
// command exists, and the run functions check the method and arguments they need.
Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    size_t i = 0;
    bool optionsEnded = false;
    std::string inlineValue;  // the VALUE of --OPTION=VALUE
    bool hasInlineValue = false;
    // Moves i past the word it takes, so a branch may call it only once. The next word is taken
    // whatever it looks like: in --db --user the path is --user.
    auto value = [&](const std::string& option) -> std::string {
        if (hasInlineValue) return inlineValue;
        if (i + 1 >= args.size()) fail(option + " needs a value");
        return args[++i];
    };
    // Returns true so that it can stand in a condition or be assigned; --help=x fails here instead
    // of printing the usage.
    auto flag = [&](const std::string& option) {
        if (hasInlineValue) fail(option + " takes no value");
        return true;
    };
    for (; i < args.size(); ++i) {
        std::string a = args[i];
        hasInlineValue = false;
        // The -- itself is dropped. Later words are bare even if they begin with --, which is how
        // call can be given such arguments; a second -- is a bare word too.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
            continue;
        }
        // A single dash other than -h is no option, so call NAME -5 passes -5 on as an argument.
        const bool option = !optionsEnded && (a.rfind("--", 0) == 0 || a == "-h");
        if (option && a.find('=') != std::string::npos) {
            // Split at the first '=': --item=3=a leaves the option --item and the value 3=a, which
            // item() divides again. An empty value still counts as given.
            inlineValue = a.substr(a.find('=') + 1);
            a.erase(a.find('='));
            hasInlineValue = true;
        }
        if (!option) {
            if (o.command.empty()) {
                o.command = a;
            } else if (o.method.empty()) {
                o.method = a;
            } else if (takesArguments(o.command)) {
                o.arguments.push_back(a);
            } else {
                fail("unexpected argument " + a);
            }
        } else if ((a == "--help" || a == "-h") && flag(a)) {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--version" && flag(a)) {
            std::printf("libEvAppMgr %s\n", libraryVersion());
            std::exit(0);
        } else if (a == "--admin-name") {
            o.adminName = value(a);
            if (o.adminName.empty()) fail("--admin-name needs a name");
        } else if (a == "--where") {
            o.where.push_back(value(a));
            if (o.where.back().empty()) fail("--where needs a NAME");
        } else if (a == "--db") {
            o.db = value(a);
            // An empty path would look like no --db at all to databasePath().
            if (o.db.empty()) fail("--db needs a path");
        } else if (a == "--user") {
            o.userId = number<uint32_t>("--user", value(a));
        } else if (a == "--user-name") {
            o.userName = value(a);
        } else if (a == "--locale") {
            o.locale = number<uint16_t>("--locale", value(a));
        } else if (a == "--operation") {
            o.operation = {number<uint32_t>("--operation", value(a))};
        } else if (a == "--type-id") {
            o.operation = {number<uint32_t>("--type-id", value(a))};
        } else if (a == "--session") {
            o.session = number<uint32_t>("--session", value(a));
        } else if (a == "--type") {
            o.type = number<uint32_t>("--type", value(a));
        } else if (a == "--requester-type") {
            o.requesterType = number<uint32_t>("--requester-type", value(a));
        } else if (a == "--first-word") {
            o.firstWord = number<uint32_t>("--first-word", value(a));
        } else if (a == "--item") {
            auto [id, text] = item("--item", value(a));
            // The NUL is part of the item, so 7=ab stores 3 bytes.
            text.push_back('\0');
            o.items.emplace_back(id, text);
        } else if (a == "--record") {
            o.record = words("--record", value(a));
        } else if (a == "--item-words") {
            auto [id, text] = item("--item-words", value(a));
            const std::vector<uint32_t> numbers = words("--item-words", text);
            // The numbers' memory is copied as it stands, in the machine's byte order; 1,2 makes 8
            // bytes.
            o.items.emplace_back(id, std::string(reinterpret_cast<const char*>(numbers.data()), numbers.size() * 4));
        } else if (a == "--children") {
            o.children = flag(a);
        } else if (a == "--properties") {
            o.properties = flag(a);
        } else if (a == "--storage-policies") {
            o.storagePolicies = flag(a);
        } else if (a == "--point-in-time") {
            o.pointInTime = flag(a);
        } else if (a == "--item-u32-text") {
            auto [id, text] = item("--item-u32-text", value(a));
            // Only the first comma divides: 5=3,a,b becomes the 4 bytes of 3, then a,b and a NUL,
            // 8 bytes in all.
            const size_t comma = text.find(',');
            if (comma == std::string::npos) fail("--item-u32-text needs ID=N,TEXT");
            const uint32_t n = number<uint32_t>("--item-u32-text", text.substr(0, comma));
            std::string data(reinterpret_cast<const char*>(&n), 4);
            data += text.substr(comma + 1);
            data.push_back('\0');
            o.items.emplace_back(id, data);
        } else if (a == "--item-hex") {
            auto [id, text] = item("--item-hex", value(a));
            o.items.emplace_back(id, hexBytes("--item-hex", text));
        } else if (a == "--item-u32") {
            auto [id, text] = item("--item-u32", value(a));
            uint32_t n = number<uint32_t>("--item-u32", text);
            o.items.emplace_back(id, std::string(reinterpret_cast<const char*>(&n), 4));
        } else {
            fail("unknown option " + a + " (see --help)");
        }
    }
    if (o.command.empty()) {
        std::fputs(kUsage, stderr);
        std::exit(kExitUsage);
    }
    return o;
}

// Builds the request that the xml, legacy and call commands hand to the library. A body that does
// not fit ends the process, so the caller gets a complete envelope or none.
std::unique_ptr<MessageInfo> envelope(const Options& o) {
    auto info = std::make_unique<MessageInfo>();
    info->userId = o.userId;
    utf8CopyWithin(info->userName, sizeof info->userName, o.userName);
    info->messageType = o.type;
    info->browserSessionId = o.session;
    info->requesterType = o.requesterType;
    info->setRequestValue(MessageInfo::makeRequestValue(o.locale, 1));
    info->setFirstWord(o.firstWord);
    size_t at = 0;
    for (const auto& [id, data] : o.items) {
        // An item is id, length and data, packed without padding, and the 8 bytes of its head
        // count towards the room. For --item 5=abc the data is 4 bytes with its NUL, so the item
        // takes 12 and the next one starts at 12.
        if (at + 8 + data.size() > MessageInfo::kItemsSize) fail("the items do not fit the request body");
        uint32_t length = static_cast<uint32_t>(data.size());
        // Copied with memcpy, since data of an odd length leaves the next item unaligned.
        std::memcpy(info->items() + at, &id, 4);
        std::memcpy(info->items() + at + 4, &length, 4);
        std::memcpy(info->items() + at + 8, data.data(), data.size());
        at += 8 + data.size();
    }
    info->setItemCount(static_cast<uint32_t>(o.items.size()));
    info->bodyLength = static_cast<uint32_t>(MessageInfo::kItemsOffset + at);
    if (!o.record.empty()) {
        // The record is written from byte 8 on, where the first word and the item count otherwise
        // stand, so it cannot share the body with items.
        if (!o.items.empty()) fail("--record and --item do not go together");
        if (8 + 4 * o.record.size() > MessageInfo::kBodySize) fail("the record does not fit the request body");
        std::memcpy(info->body + 8, o.record.data(), 4 * o.record.size());
        // Replaces the length set for items above: three words give 8 + 12 = 20.
        info->bodyLength = static_cast<uint32_t>(8 + 4 * o.record.size());
    }
    // Static, as the envelope keeps a pointer to it and is used after this function has returned.
    static CBaseSecureSocket secure;  // the console connection's sealing
    info->secureSocket = &secure;
    // The indexes are the bit numbers that host/ServeRequest.h gives for the lookup options; index
    // 3 is not set here.
    info->lookupOptions[0] = o.children ? 1 : 0;
    info->lookupOptions[1] = o.properties ? 1 : 0;
    info->lookupOptions[2] = o.storagePolicies ? 1 : 0;
    info->lookupOptions[4] = o.pointInTime ? 1 : 0;
    return info;
}

// Called before the database is opened, so a wrong name ends as a usage error whatever state the
// database is in.
void requireMethod(const Options& o, HandlerKind kind) {
    if (o.method.empty()) fail(o.command + " needs a METHOD (see 'appmgr-host methods')");
    switch (checkHandler(o.method, kind)) {
    case CallStatus::UnknownHandler: fail("no request handler named '" + o.method + "'");
    case CallStatus::WrongKind:
        fail(o.method +
             (kind == HandlerKind::Xml ? " is a legacy handler; use 'legacy'" : " is an XML handler; use 'xml'"));
    case CallStatus::Done: break;
    }
}

std::string databasePath(const Options& o) { return o.db.empty() ? ServerDatabase::defaultPath() : o.db; }

void openDatabase(const Options& o) {
    std::string error;
    if (openDatabaseFile(databasePath(o), error) != 0) fail(error, kExitDatabase);
}

// Can be run again: addServerRows ignores rows that exist, so a second run with another
// --admin-name keeps the first name.
int initDatabase(const Options& o) {
    const std::string path = databasePath(o);
    std::string error;
    if (initDatabaseFile(path, error) != 0) fail(error, kExitDatabase);
    if (addServerRows(o.adminName, &error) != 0)
        fail("the server's first rows cannot be written: " + error, kExitDatabase);
    std::printf("server database %s is ready\n", path.c_str());
    return kExitOk;
}

// The only argument of `command METHOD`, which its usage names.
const std::string& soleArgument(const Options& o, const char* usage) {
    // The reference returned points into the options, so it is valid as long as they are.
    if (o.arguments.size() != 1) fail(std::string("usage: appmgr-host ") + usage);
    return o.arguments[0];
}

// A refusal of `user` or `session`: its text, exit code 1.
int refused(const std::string& error) {
    std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
    return kExitFailure;
}

// The words are checked before the database is opened, so a wrong command line exits with
// kExitUsage and leaves the file alone. Stdout gets just the new id; a refusal goes to stderr.
int runUser(const Options& o) {
    if (o.method != "add") fail("usage: appmgr-host user add NAME");
    const std::string& name = soleArgument(o, "user add NAME");
    if (name.empty()) fail("user add needs a name");
    openDatabase(o);
    std::string error;
    long long id = 0;
    if (addUser(name, &id, &error) != 0) return refused(error);
    std::printf("%lld\n", id);
    return kExitOk;
}

int runSession(const Options& o) {
    std::string error;
    // With an extra word, session open does not match here and falls to the usage error below.
    if (o.method == "open" && o.arguments.empty()) {
        openDatabase(o);
        long long id = 0;
        if (openBrowserSession(o.userId, &id, &error) != 0) return refused(error);
        std::printf("%lld\n", id);
        return kExitOk;
    }
    if (o.method != "close") fail("usage: appmgr-host session open [--user ID] | session close ID");
    const uint32_t id = number<uint32_t>("session close", soleArgument(o, "session close ID"));
    openDatabase(o);
    return closeBrowserSession(id, &error) != 0 ? refused(error) : kExitOk;
}

int runXml(const Options& o) {
    requireMethod(o, HandlerKind::Xml);
    openDatabase(o);
    // Reads stdin to its end. The extra parentheses around the first iterator keep the line from
    // being parsed as a function declaration.
    std::string xml((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    auto info = envelope(o);
    long result = 0;
    size_t streamed = 0;
    // A streaming handler's messages go to stdout during the call, and streamed tells the test
    // below whether there were any.
    if (streamsAnswer(o.method)) {
        // The streamed messages first, then the answer.
        if (!runStreamedCall(o.method, *info, xml, result, o.operation, stdout, streamed)) return kExitFailure;
    } else {
        callXmlHandler(o.method, info.get(), xml, result, o.operation);
    }
    // Printed before the checks, so a failing answer still reaches stdout in full. The string held
    // the request and now holds the answer.
    std::fwrite(xml.data(), 1, xml.size(), stdout);
    std::fputc('\n', stdout);
    // A handler that answered through the stream returns -1 with an empty reply.
    const bool answeredByStream = result == -1 && xml.empty() && streamed > 0;
    // A non-zero code is a failure, except -1 with an empty reply after at least one streamed
    // message.
    if (result != 0 && !answeredByStream) {
        std::fprintf(stderr, "appmgr-host: %s returned %ld (0x%lX)\n", o.method.c_str(), result, result);
        return kExitFailure;
    }
    std::string text;
    long long code = 0;
    // The handler's result can be 0 while the XML itself reports a failure, so the text is looked
    // at as well.
    if (!answerFailed(xml, &code, &text)) return kExitOk;
    std::fprintf(stderr, "appmgr-host: %s failed with code %lld (0x%llX): %s\n", o.method.c_str(), code,
                 static_cast<unsigned long long>(code), text.c_str());
    return kExitFailure;
}

int runLegacy(const Options& o) {
    requireMethod(o, HandlerKind::Legacy);
    openDatabase(o);
    auto info = envelope(o);
    return runLegacyCall(o.method, *info, stdout);
}

int runCall(const Options& o) {
    if (o.method.empty()) fail("call needs a NAME (see 'appmgr-host methods')");
    if (checkDirectEntry(o.method) != CallStatus::Done) fail("no exported function named '" + o.method + "'");
    openDatabase(o);
    auto caller = envelope(o);
    std::vector<std::string> out;
    long result = 0;
    if (callDirectEntry(o.method, o.arguments, out, result, caller.get()) != CallStatus::Done)
        fail(o.method + ": an argument is not a number of its parameter's type");
    for (const std::string& text : out) std::printf("%s\n", text.c_str());
    // The function's own result is printed and does not become the exit code: a call that gave 5
    // still exits with kExitOk.
    std::printf("result %ld\n", result);
    return kExitOk;
}

// One line of `methods`: kind, reply code, an XML handler's writer,
// transaction and rights check, name.
void printMethod(const char* role, const std::string& code, const char* writer, const char* transaction,
                 const char* rights, const std::string& name) {
    // The widths are minimums: a longer text pushes the rest to the right and is not cut. The name
    // comes last, so it needs no width.
    std::printf("%-12s %-6s %-24s %-5s %-30s %s\n", role, code.c_str(), writer, transaction, rights, name.c_str());
}

// The files of handler or exported function `name`, one a line.
int printWhere(const std::string& name) {
    // A legacy handler asked for as XML counts as known too, since just UnknownHandler is ruled
    // out and not a wrong kind.
    const bool known = checkHandler(name, HandlerKind::Xml) != CallStatus::UnknownHandler ||
                       checkDirectEntry(name) == CallStatus::Done;
    if (!known) fail("no request handler or exported function named '" + name + "' (see 'appmgr-host methods')");
    const HandlerFiles* end = kHandlerFiles + kHandlerFilesCount;
    const HandlerFiles* found = std::find_if(kHandlerFiles, end, [&](const HandlerFiles& f) { return name == f.name; });
    // The name exists but the table has no entry for it, so the text differs from the one for an
    // unknown name.
    if (found == end) fail(name + " is declared outside the handler folders' method, export and front-class files");
    std::printf("%s\n", found->files);
    return kExitOk;
}

int listMethods(const Options& o) {
    // Several names: their listings in turn, a blank line between two.
    for (const std::string& name : o.where) {
        // Compares addresses, not texts, so a name given twice still gets its blank line.
        if (&name != &o.where.front()) std::printf("\n");
        printWhere(name);
    }
    if (!o.where.empty()) return kExitOk;
    for (const auto& h : listHandlers()) {
        // A reply code of 0 leaves its column blank.
        printMethod(h.role, h.replyCode ? std::to_string(h.replyCode) : "", h.writer, h.transaction, h.rights, h.name);
    }
    for (const std::string& name : listDirectEntries()) printMethod("direct", "", "", "", "", name);
    return kExitOk;
}

// A request's threads (an audit, an alert) end before the process does, so
// none runs on after the process has torn down what it uses.
int afterStartedThreads(int code) {
    waitForHandlerThreads();
    return code;
}

// serve with its options' --OPTION=VALUE given as --OPTION VALUE; a "--" ends
// the options, and serve takes no other arguments.
int serve(int argc, char** argv) {
    // Splits the words into separate options and values and hands them to runServe: --db=a=b
    // becomes --db and a=b. The first -- is dropped, and the words after it go through as they
    // are.
    std::vector<std::string> args;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        const size_t eq = a.find('=');
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a.rfind("--", 0) == 0 && eq != std::string::npos) {
            args.push_back(a.substr(0, eq));
            args.push_back(a.substr(eq + 1));
        } else {
            args.push_back(a);
        }
    }
    std::vector<char*> pointers;
    // Taken only when args is complete, since its growth would move the strings and leave these
    // pointers dangling. args lives until runServe has returned.
    for (std::string& a : args) pointers.push_back(a.data());
    return runServe(static_cast<int>(pointers.size()), pointers.data());
}

}  // namespace

int main(int argc, char** argv) {
    // The database, its WAL, the log and the token hold password forms and
    // request texts: files of this process are for its user only.
    ::umask(077);
    // serve goes around parse(), which does not know --listen; argv + 2 skips the program name and
    // the word serve. It must be the first word: --db x serve ends as an unknown command.
    if (argc > 1 && std::strcmp(argv[1], "serve") == 0) return serve(argc - 2, argv + 2);
    Options o = parse(argc, argv);
    if (o.command == "init") return initDatabase(o);
    if (o.command == "user") return runUser(o);
    if (o.command == "session") return runSession(o);
    if (o.command == "methods") return listMethods(o);
    // This command and the two below run library code that can start threads, so they wait for
    // those; the commands above write rows or print lists.
    if (o.command == "xml") return afterStartedThreads(runXml(o));
    if (o.command == "legacy") return afterStartedThreads(runLegacy(o));
    if (o.command == "call") return afterStartedThreads(runCall(o));
    fail("unknown command '" + o.command + "' (see --help)");
}
