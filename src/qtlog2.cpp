#include "qtlog2.h"

#include "devicepath.h"

#include <cstdio>

QtLog2::QtLog2(QObject *parent)
    : QObject(parent)
{
}

QtLog2 *QtLog2::getInstance()
{
    static QtLog2 *__instance = nullptr;
    if (!__instance)
        __instance = new QtLog2();
    return __instance;
}

zlog_category_t *QtLog2::getCate()
{
    static zlog_category_t *category = nullptr;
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
    }
    return category;
}
