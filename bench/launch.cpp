// Starts one program and measures it: the time from just before the process is created
// until its first window has been painted (reported by the firstpaint plugin through a
// pipe), and the peak resident memory of the process (its maximum RSS, as the kernel keeps
// it). The program is left running a moment after the paint, then ended. On a busy machine
// the wall-clock start-up also counts time spent waiting for a processor, so the processor
// time the process used (user and system, start to end) is printed as well.
// Usage: launch SETTLE_MS PROGRAM [ARGS...]; prints "START_MS PEAK_KIB CPU_MS".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

constexpr int kTimeoutMs = 30000;  // a program that never paints is a failed run

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return 1;
    // The write end stays open across exec: the plugin in the program writes to it.
    fcntl(fds[1], F_SETFD, 0);
    setenv("FIRST_PAINT_FD", std::to_string(fds[1]).c_str(), 1);

    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    close(fds[1]);

    pollfd readable{fds[0], POLLIN, 0};
    char line[64] = {};
    long long painted = 0;
    if (poll(&readable, 1, kTimeoutMs) == 1 && read(fds[0], line, sizeof line - 1) > 0)
        painted = std::atoll(line);
    if (painted != 0)
        usleep(useconds_t(settleMs) * 1000);

    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (painted == 0) {
        std::fprintf(stderr, "%s: no first paint reported within %d ms\n", argv[2], kTimeoutMs);
        return 1;
    }
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf("%.2f %ld %.2f\n", double(painted - start) / 1e6, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    return 0;
}
