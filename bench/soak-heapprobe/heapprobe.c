/*
 * Preloaded into the panel by bench/soak (LD_PRELOAD): a thread that writes
 * the C heap's figures to a file every few seconds, so that the soak can tell
 * memory the program holds from memory the allocator keeps after a free
 * (resident pages of freed blocks, per-thread arenas). The program itself is
 * unchanged and knows nothing of it.
 *
 * HEAPPROBE_FILE    the file to append to; without it the probe does nothing
 * HEAPPROBE_PERIOD  seconds between samples (default 10)
 *
 * One line a sample: seconds since start, bytes in use (small blocks in the
 * arenas plus large blocks mapped on their own), bytes free in the arenas,
 * bytes the arenas hold from the system, bytes of the large mapped blocks.
 */
#define _GNU_SOURCE
#include <malloc.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static FILE *probe_output;
static unsigned probe_period = 10;

static double seconds_since(const struct timespec *start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - start->tv_sec) + (double)(now.tv_nsec - start->tv_nsec) / 1e9;
}

static void *probe_run(void *unused)
{
    (void)unused;
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        const struct mallinfo2 info = mallinfo2();
        fprintf(probe_output, "%.0f %zu %zu %zu %zu\n", seconds_since(&start), info.uordblks + info.hblkhd,
                info.fordblks, info.arena, info.hblkhd);
        fflush(probe_output);
        sleep(probe_period);
    }
    return NULL;
}

__attribute__((constructor)) static void probe_start(void)
{
    const char *path = getenv("HEAPPROBE_FILE");
    if (path == NULL || *path == '\0')
        return;
    /* The panel starts helper programs (shell commands); only the first
       process that loads the probe samples. */
    unsetenv("HEAPPROBE_FILE");
    const char *period = getenv("HEAPPROBE_PERIOD");
    if (period != NULL && atoi(period) > 0)
        probe_period = (unsigned)atoi(period);
    probe_output = fopen(path, "ae");
    if (probe_output == NULL)
        return;
    pthread_t thread;
    if (pthread_create(&thread, NULL, probe_run, NULL) == 0)
        pthread_detach(thread);
}
