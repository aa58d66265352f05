/*
 * A small stand-in for the zlog logging library, used where the system has
 * none. It offers the calls the panel uses and the part of zlog's
 * configuration file that matters to it:
 *
 *   [rules]
 *   gui_cat.INFO    "/var/log/gui.log"
 *   gui_cat.=ERROR  >stderr
 *   *.*             >stdout
 *
 * A rule is "<category>.<level>" where the level may be prefixed by "=" (only
 * that level) or "!" (every level but that one) and "*" means any; the output
 * is a quoted file path, ">stdout" or ">stderr". Anything after a ";" (zlog's
 * format name) is ignored; other sections are skipped.
 */
#ifndef ZLOG_STANDIN_H
#define ZLOG_STANDIN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zlog_category_s zlog_category_t;

enum {
    ZLOG_LEVEL_DEBUG = 20,
    ZLOG_LEVEL_INFO = 40,
    ZLOG_LEVEL_NOTICE = 60,
    ZLOG_LEVEL_WARN = 80,
    ZLOG_LEVEL_ERROR = 100,
    ZLOG_LEVEL_FATAL = 120
};

/* Reads the configuration. 0 on success, -1 when the file is missing, a rule
 * cannot be parsed, or the logger is already initialised. */
int zlog_init(const char *confpath);

/* The category with that name, or NULL when the logger is not initialised or
 * no rule of the configuration applies to it. */
zlog_category_t *zlog_get_category(const char *cname);

/* Closes the logger; every category obtained before becomes invalid. */
void zlog_fini(void);

/* Writes one record. A NULL category (or an uninitialised logger) drops it. */
void zlog(zlog_category_t *category, const char *file, size_t filelen, const char *func, size_t funclen,
          long line, int level, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 8, 9)))
#endif
    ;

#ifdef __cplusplus
}
#endif

#endif
