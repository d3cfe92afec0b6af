#include "platform/thread/KzThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::mutex g_runningLock;
std::condition_variable g_runningDone;
int g_running = 0;
bool g_failCreate = false;

int start(std::function<void()> run) {
    std::lock_guard<std::mutex> lock(g_runningLock);
    if (g_failCreate) return -1;
    try {
        std::thread([run = std::move(run)] {
            run();
            std::lock_guard<std::mutex> done(g_runningLock);
            if (--g_running == 0) g_runningDone.notify_all();
        }).detach();
        ++g_running;
        return 0;
    } catch (const std::system_error&) {
        return -1;
    }
}

}  // namespace

unsigned long KzThread::getCurrentThreadID() { return static_cast<unsigned long>(syscall(SYS_gettid)); }

int KzThread::createThread(Body body, void* argument) {
    return start([body, argument] { body(argument); });
}

int KzThread::createThread(PointerBody body, void* argument) {
    return start([body, argument] { body(argument); });
}

void KzThread::failCreateThread(bool fail) {
    std::lock_guard<std::mutex> lock(g_runningLock);
    g_failCreate = fail;
}

void KzThread::waitForStartedThreads() {
    std::unique_lock<std::mutex> lock(g_runningLock);
    g_runningDone.wait(lock, [] { return g_running == 0; });
}
