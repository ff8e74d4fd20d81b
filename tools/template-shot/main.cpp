// template-shot ID OUT.png: builds dialog template ID of the program's resources with the
// dialog framework alone (no dialog class, no data exchange), shows it offscreen and
// saves a picture of its client area. Exit status 0 on success, 1 on a bad argument or
// an unknown template, 2 when the picture cannot be written.

#include "res/Resources.h"
#include "ui/CDialog.h"
#include "ui/ResourceTable.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: template-shot TEMPLATE_ID OUT.png\n");
        return 1;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    ui::RegisterResources(res::ProgramResources());

    char* end = nullptr;
    const long id = std::strtol(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0' || !ui::FindDialogTemplate(int(id))) {
        std::fprintf(stderr, "template-shot: no dialog template %s\n", argv[1]);
        return 1;
    }
    ui::CDialog dialog(int(id), nullptr);
    if (!dialog.BeginModal()) {
        std::fprintf(stderr, "template-shot: template %ld cannot be built\n", id);
        return 1;
    }
    dialog.ShowModal();
    QApplication::processEvents();
    const QPixmap picture = ui::DialogWidgetOf(dialog)->grab();
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "template-shot: cannot write %s\n", argv[2]);
        return 2;
    }
    std::printf("%s: %dx%d\n", argv[2], picture.width(), picture.height());
    return 0;
}
