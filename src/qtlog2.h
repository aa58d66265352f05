#ifndef QTLOG2_H
#define QTLOG2_H

#include <QMutex>
#include <QObject>

#include <atomic>

#include <zlog.h>

// Owner of the program's logger category. The logger is opened lazily by the
// first record and, while opening fails, again by every later record. Safe to
// use from any thread: one opening runs at a time.
class QtLog2 : public QObject
{
    Q_OBJECT
public:
    static QtLog2 *getInstance();

    // The "gui_cat" category of the Middleware's shared logger configuration,
    // or null while the logger cannot be opened.
    zlog_category_t *getCate();

private:
    explicit QtLog2(QObject *parent = nullptr);

    std::atomic<zlog_category_t *> _category{nullptr};
    QMutex _openLock;
};

namespace qtlog2_detail {
// The part of a path after its last '/', evaluated at compile time.
constexpr const char *baseName(const char *path)
{
    const char *base = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '/')
            base = p + 1;
    }
    return base;
}

constexpr size_t length(const char *text)
{
    size_t n = 0;
    while (text[n])
        ++n;
    return n;
}
} // namespace qtlog2_detail

// One record: source file base name, unqualified function name, line, level.
// "%s" arguments must be 8-bit text (QString: qUtf8Printable).
#define QTLOG2_RECORD(level, ...)                                                                        \
    do {                                                                                                 \
        constexpr const char *qtlog2File = qtlog2_detail::baseName(__FILE__);                            \
        zlog(QtLog2::getInstance()->getCate(), qtlog2File, qtlog2_detail::length(qtlog2File), __func__, \
             sizeof(__func__) - 1, __LINE__, level, __VA_ARGS__);                                        \
    } while (0)

#define LOG_DEBUG(...) QTLOG2_RECORD(ZLOG_LEVEL_DEBUG, __VA_ARGS__)
#define LOG_INFO(...) QTLOG2_RECORD(ZLOG_LEVEL_INFO, __VA_ARGS__)
#define LOG_WARN(...) QTLOG2_RECORD(ZLOG_LEVEL_WARN, __VA_ARGS__)
#define LOG_ERROR(...) QTLOG2_RECORD(ZLOG_LEVEL_ERROR, __VA_ARGS__)

#endif
