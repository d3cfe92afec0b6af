#include "platform/thread/KzThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <thread>

unsigned long KzThread::getCurrentThreadID() { return static_cast<unsigned long>(syscall(SYS_gettid)); }

int KzThread::createThread(Body body, void* argument) {
    try {
        std::thread(body, argument).detach();
        return 0;
    } catch (const std::system_error&) {
        return -1;
    }
}
