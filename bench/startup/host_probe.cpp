// Prints, once a second, how long a fixed task took on this machine: the
// epoch second and the task's CPU time in microseconds. The startup benchmark
// uses it to tell the seconds in which the machine itself ran slowly (on a
// shared virtual machine some seconds run any task several times slower)
// from the program's own cost.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

static double cpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

int main(int argc, char **argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    std::vector<unsigned char> pages(1 << 20);
    for (int i = 0; i < seconds; ++i) {
        // Run just after each second's boundary, as the clock face does.
        using namespace std::chrono;
        const auto now = system_clock::now();
        const auto next = ceil<std::chrono::seconds>(now);
        std::this_thread::sleep_until(next + milliseconds(2));
        const double start = cpuMicros();
        volatile unsigned sum = 0;
        for (unsigned k = 0; k < 200000; ++k)
            sum = sum + k * k;
        for (size_t k = 0; k < pages.size(); k += 64)
            ++pages[k];
        std::printf("%lld %.0f\n",
                    static_cast<long long>(
                        duration_cast<std::chrono::seconds>(next.time_since_epoch()).count()),
                    cpuMicros() - start);
        std::fflush(stdout);
    }
}
