// Does one thing the sanitizers must report, chosen by its argument: "heap" reads
// past the end of a heap block (AddressSanitizer), "overflow" overflows a signed
// addition (UndefinedBehaviorSanitizer). The build's tests expect the report, so a
// change of compile flags that blinds a sanitizer fails them.
#include <climits>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    volatile int index = 8;
    if (argc > 1 && std::strcmp(argv[1], "heap") == 0) {
        char* block = new char[8];
        std::memset(block, 1, 8);
        int value = block[index];
        delete[] block;
        return value;
    }
    if (argc > 1 && std::strcmp(argv[1], "overflow") == 0) {
        volatile int big = INT_MAX;
        int sum = big + index;
        std::printf("%d\n", sum);
        return 0;
    }
    return 2;
}
