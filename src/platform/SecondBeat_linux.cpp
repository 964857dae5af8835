// The beat on Linux: a thread sleeping until the next whole second of the
// real-time clock, or until an eventfd ends it. The time left is read again
// before every sleep, so a set clock moves the beat within a second.
#include "platform/SecondBeat.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

struct SecondBeat::Private {
    std::function<void()> beat;
    int stop = -1;
    std::thread thread;

    void run(qint64 offsetMs) const {
        const long offsetNs = long(offsetMs % 1000) * 1000000;
        pollfd ending{stop, POLLIN, 0};
        for (;;) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            long ns = offsetNs - now.tv_nsec;
            if (ns <= 0)
                ns += 1000000000;
            const timespec left{0, ns};
            const int woken = ppoll(&ending, 1, &left, nullptr);
            if (woken > 0)
                return;
            if (woken < 0) {
                if (errno == EINTR)
                    continue;
                // The owner counts on the beat: it goes on, without the wait
                // for the end.
                nanosleep(&left, nullptr);
            }
            beat();
        }
    }
};

SecondBeat::SecondBeat(std::function<void()> beat) : d(new Private) {
    d->beat = std::move(beat);
}

SecondBeat::~SecondBeat() {
    stop();
}

bool SecondBeat::start(qint64 offsetMs) {
    if (running())
        return true;
    d->stop = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (d->stop < 0)
        return false;
    d->thread = std::thread([p = d.get(), offsetMs] { p->run(offsetMs); });
    return true;
}

void SecondBeat::stop() {
    if (d->thread.joinable()) {
        const std::uint64_t one = 1;
        (void)!write(d->stop, &one, sizeof one);
        d->thread.join();
    }
    if (d->stop >= 0)
        close(d->stop);
    d->stop = -1;
}

bool SecondBeat::running() const {
    return d->thread.joinable();
}
