#include "qtlog2.h"

#include "devicepath.h"

#include <cstdio>

QtLog2::QtLog2(QObject *parent)
    : QObject(parent)
{
}

QtLog2 *QtLog2::getInstance()
{
    static QtLog2 *const __instance = new QtLog2();
    return __instance;
}

zlog_category_t *QtLog2::getCate()
{
    zlog_category_t *category = _category.load(std::memory_order_acquire);
    if (category)
        return category;

    // Records come from every thread at start-up; one opens the logger while
    // the others wait for its outcome instead of opening it at the same time.
    QMutexLocker locker(&_openLock);
    category = _category.load(std::memory_order_relaxed);
    if (category)
        return category;
    const QByteArray conf = DevicePath::fixed("/usr/Tarnis/bin/Middleware/conf/zlog.conf").toLocal8Bit();
    if (zlog_init(conf.constData()) != 0) {
        std::puts("zlog init failed");
        std::fflush(stdout);
        return nullptr;
    }
    category = zlog_get_category("gui_cat");
    if (!category) {
        std::puts("zlog get cat fail");
        std::fflush(stdout);
        zlog_fini();
        return nullptr;
    }
    _category.store(category, std::memory_order_release);
    return category;
}
