#pragma once
// Threads of the thread library.

class KzThread {
public:
    using Body = int (*)(void* argument);

    // The calling thread's number as the kernel knows it (its task id).
    static unsigned long getCurrentThreadID();
    // Starts `body(argument)` on a thread of its own that nobody joins: 0,
    // or -1 when no thread could be started (the argument stays the caller's).
    static int createThread(Body body, void* argument);
    // The same with a body that answers a pointer (which is dropped).
    using PointerBody = void* (*)(void* argument);
    static int createThread(PointerBody body, void* argument);
    // Returns once every thread that createThread started has ended.
    static void waitForStartedThreads();
    // Tests: while set, createThread starts nothing and returns -1.
    static void failCreateThread(bool fail);
};
