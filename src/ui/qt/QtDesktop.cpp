#include "ui/qt/QtDesktop.h"

#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/FileFilter.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/QtFontChooser.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>


namespace ui {
namespace {

// An owner with a widget stands for its top-level window. Otherwise the active modal widget comes
// before the active window, so that a new dialog lands above the one already blocking input. The
// result can be null, which Reactivate accepts.
QWidget* OwnerWidget(CWnd* owner)
{
    if (owner && WidgetOf(owner))
        return WidgetOf(owner)->window();
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// The platform leaves activation to the window manager when a modal window closes, and
// without one no window is active afterwards: keys went nowhere until a click. The owner
// takes activation back, so that the keys reach the control the program gave the focus.
void Reactivate(QWidget* owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}

QString ToQt(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Qt's filter strings: "description (patterns)"; the patterns match either letter case,
// as file names do on the platform the filters were written for, and "*.*" matches
// every file there.
QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    for (const FileFilter& f : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : f.patterns)
            patterns << ToQt(DialogPattern(p));
        // QFileDialog takes the space-separated patterns from the parentheses; GetOpenFileName
        // hides that part from the user.
        filters << ToQt(f.description) + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    return filters;
}

} // namespace

// Created on the first call and shared by all callers, who get a reference and do not own it.
Desktop& Desktop::Native()
{
    static QtDesktop qtDesktop;
    return qtDesktop;
}

int QtDesktop::MessageBox(CWnd* owner, const MessageBoxRequest& request)
{
    QWidget* ownerWidget = OwnerWidget(owner);
    QMessageBox box(ownerWidget);
    box.setWindowFlags(DialogWindowFlags(DS_MODALFRAME | WS_CAPTION | WS_SYSMENU));
    box.setWindowTitle(ToQt(request.caption));
    box.setText(ToQt(request.text));
    // Plain text keeps Qt from reading markup into a message that contains characters such as "<".
    box.setTextFormat(Qt::PlainText);
    box.setIcon(request.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (request.buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(request.defaultButton == IDNO ? no : yes);
        box.exec();
        Reactivate(ownerWidget);
        // Any outcome other than Yes, closing the box included, counts as No.
        return box.clickedButton() == yes ? IDYES : IDNO;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
    Reactivate(ownerWidget);
    return IDOK;
}

std::optional<std::string> QtDesktop::GetOpenFileName(CWnd* owner, const OpenFileRequest& request)
{
    QWidget* ownerWidget = OwnerWidget(owner);
    QFileDialog dialog(ownerWidget);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setFileMode(request.flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    if (!request.initialDir.empty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        const QUrl folder = QUrl::fromLocalFile(QDir(ToQt(request.initialDir)).absolutePath());
        if (!places.contains(folder))
            places.append(folder);
        dialog.setSidebarUrls(places);
    }
    if (!request.initialName.empty()) {
        const QFileInfo initial(ToQt(request.initialName));
        dialog.setDirectory(initial.absoluteDir());
        dialog.selectFile(initial.fileName());
    } else if (!request.initialDir.empty()) {
        dialog.setDirectory(QDir(ToQt(request.initialDir)).absolutePath());
    } else {
        dialog.setDirectory(QDir::current());
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    Reactivate(ownerWidget);
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath().toUtf8().toStdString();
}

std::optional<Desktop::FontChoice> QtDesktop::ChooseFont(CWnd* owner, const FontRequest& request)
{
    QWidget* ownerWidget = OwnerWidget(owner);
    std::optional<FontChoice> choice = RunQtFontChooser(ownerWidget, request);
    Reactivate(ownerWidget);
    return choice;
}

// Returns -1 when the dialog cannot begin, else the result kept by the dialog object; the value of
// exec is ignored.
int QtDesktop::RunModal(CDialog& dialog)
{
    if (!dialog.BeginModal())
        return -1;
    dialog.ShowModal();
    // The dialog may already have ended by the time ShowModal returns; entering the loop then
    // would wait for an end that has already happened.
    if (!dialog.IsEnded())
        DialogWidgetOf(dialog)->exec();
    // The widget is looked up again after the loop and may be null by then.
    if (QWidget* widget = DialogWidgetOf(dialog))
        Reactivate(widget->parentWidget());
    return dialog.GetModalResult();
}

bool QtDesktop::OpenHelp(const std::string& path, std::function<void()> failedLater)
{
    // xdg-open hands the file to the desktop's viewer; in a desktop it does not know, it
    // runs the viewer itself and waits for it. Its exit status is its only word of a
    // failure, so it is watched from the event loop and the window stays live meanwhile.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    // Without a parent: a viewer still open when the program ends is left running.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QFileInfo(ToQt(path)).absoluteFilePath()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0) && failedLater)
                             failedLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace ui
