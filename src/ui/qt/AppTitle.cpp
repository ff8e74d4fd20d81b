/*
 * Gives the running program's path, from Qt once its application object exists and from /proc
 * before that.
 */
#include "ui/AppTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

const char kPathSeparators[] = "/";

std::string ExecutablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

} // namespace ui
