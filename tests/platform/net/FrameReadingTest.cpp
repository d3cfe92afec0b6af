/*
 * Sends raw bytes into one end of a connected pair of local stream sockets and checks what
 * readFrame() makes of them at the other. The fixture opens a new pair for each test, and header()
 * encodes the start of a frame whose announced length need not match what is then sent. The tests
 * tell apart a peer that sends nothing, one that stops or drips inside a frame, and one that
 * closes early. Where a test writes from a second thread, that thread is joined before the fixture
 * closes the sockets.
 */
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>

namespace frame_reading_test {

class FrameReading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds), 0);
        writer.attach(m_fds[0]);
        reader.attach(m_fds[1]);
    }
    void TearDown() override {
        writer.close();
        reader.close();
    }
    // The header of a request announcing `length` payload bytes.
    static std::string header(uint32_t length) {
        FrameHeader h;
        h.payloadLength = length;
        std::string raw(FrameHeader::kSize, '\0');
        encodeFrameHeader(h, reinterpret_cast<unsigned char*>(raw.data()));
        return raw;
    }

    // The raw descriptors are kept beside the sockets so that a test can shut down one direction
    // while the socket objects stay open.
    int m_fds[2] = {-1, -1};
    CYulSocket writer, reader;
    FrameHeader got;
    std::string payload;
};

TEST_F(FrameReading, NothingIsATimeOutAndAHalfFrameIsStalled) {
    EXPECT_EQ(readFrame(reader, got, payload, FrameDeadlines{20, 20, 1000}), FrameReadStatus::TimedOut);
    // Once some bytes of a frame are in, silence counts as Stalled and no longer as TimedOut.
    const std::string half = header(10).substr(0, 20);
    ASSERT_TRUE(writer.sendAll(half.data(), half.size()));
    EXPECT_EQ(readFrame(reader, got, payload, FrameDeadlines{1000, 50, 5000}), FrameReadStatus::Stalled);
}

TEST_F(FrameReading, ADripIsCutAtTheWholeFrameLimit) {
    const std::string start = header(1000);
    ASSERT_TRUE(writer.sendAll(start.data(), start.size()));
    std::thread drip([&] {
        // At most 100 of the 1000 announced bytes are sent, about 10 ms apart. A failed send ends
        // the loop early.
        for (int i = 0; i < 100 && writer.sendAll("x", 1); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    // Each byte comes well within the progress time-out; the frame never ends in time.
    EXPECT_EQ(readFrame(reader, got, payload, FrameDeadlines{1000, 500, 200}), FrameReadStatus::Stalled);
    ::shutdown(m_fds[1], SHUT_RD);
    drip.join();
}

TEST_F(FrameReading, TheBufferGrowsWithWhatArrives) {
    // The header announces the largest payload allowed but only 100 bytes follow. A capacity below
    // 1048576 shows that the buffer is not sized from the announced length.
    const std::string start = header(kMaxFramePayload) + std::string(100, 'p');
    ASSERT_TRUE(writer.sendAll(start.data(), start.size()));
    ::shutdown(m_fds[0], SHUT_WR);
    EXPECT_EQ(readFrame(reader, got, payload, FrameDeadlines{1000, 1000, 1000}), FrameReadStatus::Closed);
    EXPECT_LT(payload.capacity(), 1u << 20);
}

TEST_F(FrameReading, AWholeFrameInPiecesIsRead) {
    const std::string frame = header(5) + "hello";
    // The header is split up as well, so readFrame() has to gather both parts over many reads.
    std::thread pieces([&] {
        for (char c : frame) {
            writer.sendAll(&c, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    EXPECT_EQ(readFrame(reader, got, payload, FrameDeadlines{1000, 1000, 5000}), FrameReadStatus::Ok);
    pieces.join();
    EXPECT_EQ(payload, "hello");
    EXPECT_EQ(got.payloadLength, 5u);
}

}  // namespace frame_reading_test
