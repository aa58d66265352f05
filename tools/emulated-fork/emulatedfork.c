/*
 * Preloaded into every emulated test process of a cross build, never into a
 * program that is installed or run natively.
 *
 * QProcess starts children through Qt's forkfd. Before it uses clone() with
 * CLONE_PIDFD, forkfd probes the kernel with waitid(P_PIDFD, INT_MAX, ...):
 * EBADF means pidfds work, any other answer makes it use fork() and SIGCHLD
 * instead. Debian 12's user-mode qemu (7.2) passes the probe through to the
 * host kernel, which answers EBADF, and then rejects CLONE_PIDFD with EINVAL,
 * so every child a test starts "crashes" at once. Answering the probe with
 * EINVAL, as a kernel without pidfds does, puts Qt on its fork() path; how the
 * clone() fails does not matter, forkfd never falls back from there.
 *
 * The emulator adds LD_PRELOAD to each emulated process from QEMU_SET_ENV.
 * This library removes it again once loaded: the host programs a test starts
 * (sh, unzip, the emulator itself) inherit the environment, and the host's
 * loader would complain about a library of another architecture.
 * QEMU_SET_ENV stays, so a nested emulated process gets the library too.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>

/* The idtype of waitid() that takes a pidfd (Linux 5.4). */
enum { PANEL_P_PIDFD = 3 };

typedef long (*syscall_function)(long, ...);
static syscall_function next_syscall;

__attribute__((constructor)) static void panel_emulated_fork_init(void)
{
    next_syscall = (syscall_function)dlsym(RTLD_NEXT, "syscall");
    unsetenv("LD_PRELOAD");
}

/* glibc passes at most six words to the kernel, and forwarding six words
 * keeps every argument in the register or stack slot the caller put it in. */
long syscall(long number, ...)
{
    long arg[6];
    va_list list;
    va_start(list, number);
    for (int i = 0; i < 6; ++i)
        arg[i] = va_arg(list, long);
    va_end(list);

    if (number == SYS_waitid && arg[0] == PANEL_P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    return next_syscall(number, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5]);
}
