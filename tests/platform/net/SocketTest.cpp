/*
 * Drives the timed sendAll and recvAll of CYulSocket over a connected pair of Unix stream sockets,
 * with no network involved. Transfers larger than the socket buffers force the sender to wait, so
 * a second thread reads the other end wherever the send is meant to succeed.
 */
#include "platform/net/CYulSocket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>

namespace socket_test {

struct SocketPair {
    // If socketpair fails, both sockets stay unattached, which is why the tests assert isValid()
    // before they go on.
    SocketPair() {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            a.attach(fds[0]);
            b.attach(fds[1]);
        }
    }
    ~SocketPair() {
        a.close();
        b.close();
    }
    CYulSocket a, b;
};

TEST(CYulSocket, SendGivesUpOnAPeerThatStopsReading) {
    SocketPair pair;
    ASSERT_TRUE(pair.a.isValid());
    const std::string big(8u << 20, 'x');  // far more than the socket buffers hold
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(pair.a.sendAll(big.data(), big.size(), 100));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(CYulSocket, SendAndReceiveMoreThanTheBuffersHold) {
    SocketPair pair;
    ASSERT_TRUE(pair.a.isValid());
    std::string sent(4u << 20, '\0');
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7);
    std::string got(sent.size(), '\0');
    bool received = false;
    // Reading needs its own thread: 4 MiB do not fit in the buffers, so a send followed by a
    // receive on one thread would time out. The flag and the buffer are looked at only after
    // join().
    std::thread reader([&] { received = pair.b.recvAll(got.data(), got.size(), 5000); });
    EXPECT_TRUE(pair.a.sendAll(sent.data(), sent.size(), 5000));
    reader.join();
    EXPECT_TRUE(received);
    EXPECT_EQ(got, sent);
}

TEST(CYulSocket, ReceiveFailsOnTimeOutAndOnClose) {
    SocketPair pair;
    ASSERT_TRUE(pair.a.isValid());
    char byte;
    EXPECT_FALSE(pair.b.recvAll(&byte, 1, 20));
    ASSERT_TRUE(pair.a.sendAll("ab", 2));
    char two[3];
    pair.a.close();
    EXPECT_FALSE(pair.b.recvAll(two, 3, 1000));  // two bytes, then the end of the stream
}

TEST(CYulSocket, SendWaitsForASlowReaderThatKeepsReading) {
    SocketPair pair;
    ASSERT_TRUE(pair.a.isValid());
    const std::string big(2u << 20, 'y');
    std::string got;
    std::thread reader([&] {
        char chunk[64 * 1024];
        while (got.size() < big.size()) {
            // 2 MiB in chunks of at most 64 KiB take 32 reads or more, so the reader sleeps for at
            // least 640 ms. The 300 ms given to sendAll therefore have to limit a wait without
            // progress, not the whole call.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ssize_t n = ::read(pair.b.getFd(), chunk, sizeof chunk);
            if (n <= 0) break;
            got.append(chunk, static_cast<size_t>(n));
        }
    });
    EXPECT_TRUE(pair.a.sendAll(big.data(), big.size(), 300));  // takes longer than 300 ms in all
    reader.join();
    EXPECT_EQ(got.size(), big.size());
}

}  // namespace socket_test
