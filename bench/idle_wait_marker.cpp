// Marks the moments a program's main thread falls idle, for
// scripts/count_startup_instructions: loaded with LD_PRELOAD, it stands in
// for poll and ppoll, through which Qt's event loop (GLib's or its own)
// waits. A wait of the main thread that passes IDLE_WAIT_MARKER_MS (300 by
// default) with nothing to do is an idle point: the marker writes the
// CLOCK_MONOTONIC time at which the wait began, in nanoseconds, as one line
// to the file named by IDLE_WAIT_MARKER_LOG, and, under callgrind, dumps the
// instructions counted so far as a part of their own. One idle point is
// marked per spell of idleness: the next comes only after the thread has
// worked again. The wait itself goes on as the program asked, so that the
// program behaves as it would without the marker.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using PollFunction = int (*)(pollfd*, nfds_t, int);
using PpollFunction = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);

std::int64_t NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool OnMainThread() {
  return syscall(SYS_gettid) == getpid();
}

std::int64_t IdleNanoseconds() {
  static const std::int64_t idle = [] {
    const char* ms = std::getenv("IDLE_WAIT_MARKER_MS");
    return static_cast<std::int64_t>(ms != nullptr ? std::atoi(ms) : 300) * 1'000'000;
  }();
  return idle;
}

// Whether the idle point of the current spell has been marked; any wait
// that ends by an event or by its own deadline is work, and starts a spell.
bool spellMarked = false;

void MarkIdlePoint(std::int64_t waitStart) {
  if (spellMarked) {
    return;
  }
  spellMarked = true;
  if (const char* path = std::getenv("IDLE_WAIT_MARKER_LOG")) {
    if (std::FILE* log = std::fopen(path, "a")) {
      std::fprintf(log, "%lld\n", static_cast<long long>(waitStart));
      std::fclose(log);
    }
  }
  CALLGRIND_DUMP_STATS_AT("idle");
}

// Waits as `wait(milliseconds)` would for `timeout` ms (negative: for ever),
// in slices no longer than the idle time, marking an idle point once a
// slice has passed without an event.
template <typename Wait>
int WaitMarkingIdle(int timeout, Wait wait) {
  const std::int64_t start = NowNanoseconds();
  const std::int64_t deadline =
      timeout < 0 ? INT64_MAX : start + static_cast<std::int64_t>(timeout) * 1'000'000;
  for (;;) {
    const std::int64_t now = NowNanoseconds();
    const std::int64_t left = deadline - now;
    const bool sliced = left > IdleNanoseconds();
    const std::int64_t slice = sliced ? IdleNanoseconds() : (left > 0 ? left : 0);
    const int result = wait(static_cast<int>((slice + 999'999) / 1'000'000));
    if (result != 0 || !sliced) {
      spellMarked = result < 0 && errno == EINTR ? spellMarked : false;
      return result;
    }
    MarkIdlePoint(start);
  }
}

int TimeoutMilliseconds(const timespec* timeout) {
  if (timeout == nullptr) {
    return -1;
  }
  const std::int64_t ms =
      static_cast<std::int64_t>(timeout->tv_sec) * 1000 + (timeout->tv_nsec + 999'999) / 1'000'000;
  return ms > INT32_MAX ? INT32_MAX : static_cast<int>(ms);
}

}  // namespace

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
  static const auto real = reinterpret_cast<PollFunction>(dlsym(RTLD_NEXT, "poll"));
  if (timeout == 0 || !OnMainThread()) {
    return real(fds, count, timeout);
  }
  return WaitMarkingIdle(timeout, [&](int ms) { return real(fds, count, ms); });
}

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
  static const auto real = reinterpret_cast<PpollFunction>(dlsym(RTLD_NEXT, "ppoll"));
  const int ms = TimeoutMilliseconds(timeout);
  if (ms == 0 || !OnMainThread()) {
    return real(fds, count, timeout, mask);
  }
  return WaitMarkingIdle(ms, [&](int slice) {
    const timespec sliceTime{slice / 1000, static_cast<long>(slice % 1000) * 1'000'000};
    return real(fds, count, &sliceTime, mask);
  });
}
