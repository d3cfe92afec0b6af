#pragma once
// Threads of the thread library.

class KzThread {
public:
    // The calling thread's number as the kernel knows it (its task id).
    static unsigned long getCurrentThreadID();
};
