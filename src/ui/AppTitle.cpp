#include "ui/AppTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ui {

std::string AppTitleFromPath(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

namespace {

std::string ExecutablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

} // namespace

const std::string& AfxGetAppTitle()
{
    static const std::string title = AppTitleFromPath(ExecutablePath());
    return title;
}

std::string FindUserGuide()
{
    return FindUserGuideFor(ExecutablePath());
}

std::string FindUserGuideFor(const std::string& executablePath)
{
    const QString name = QStringLiteral("docs/guide.md");
    QDir dir = QFileInfo(QString::fromStdString(executablePath)).absoluteDir();
    // An installed program's own guide comes first, so that a docs/guide.md of something
    // else near the program (a home directory above ~/.local/bin) never stands in for it.
    if (QFileInfo guide(dir.filePath(QStringLiteral(LETTERKILN_GUIDE_FROM_BINDIR)));
        guide.isFile())
        return QDir::cleanPath(guide.absoluteFilePath()).toStdString();
    for (int level = 0; level < 4; ++level) {
        if (QFileInfo guide(dir.filePath(name)); guide.isFile())
            return guide.absoluteFilePath().toStdString();
        if (!dir.cdUp())
            break;
    }
    if (QFileInfo guide(QDir::current().filePath(name)); guide.isFile())
        return guide.absoluteFilePath().toStdString();
    // A build outside the source tree still finds the guide of the tree it was built from.
    if (QFileInfo guide(QStringLiteral(LETTERKILN_SOURCE_GUIDE)); guide.isFile())
        return guide.absoluteFilePath().toStdString();
    return {};
}

} // namespace ui
