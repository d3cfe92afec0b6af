#include "platform/thread/KzThread.h"

#include <sys/syscall.h>
#include <unistd.h>

unsigned long KzThread::getCurrentThreadID() { return static_cast<unsigned long>(syscall(SYS_gettid)); }
