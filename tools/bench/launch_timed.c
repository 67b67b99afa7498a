// launch_timed: notes CLOCK_MONOTONIC in FRAME_PROBE_T0 and execs the program, so that the time
// the probe reports starts at the exec and not at some earlier shell command. The shim named in
// FRAME_PROBE_SHIM goes into LD_PRELOAD only here, so that it is not loaded into this launcher.
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: launch_timed PROGRAM [ARGS...]\n");
    return 2;
  }
  const char* shim = getenv("FRAME_PROBE_SHIM");
  if (shim) setenv("LD_PRELOAD", shim, 1);
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  char start[32];
  snprintf(start, sizeof start, "%lld", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  setenv("FRAME_PROBE_T0", start, 1);
  execvp(argv[1], argv + 1);
  perror(argv[1]);
  return 127;
}
