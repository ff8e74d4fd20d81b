// The Qt desktop's dialogs, driven from a timer inside their own modal loop: the message
// box's buttons, icon and default; the file dialog's filters, mode and start; the font
// chooser's fixed-pitch limit and its answer.

#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace ui;

// Runs act on the first modal dialog of type T once it is open; closes whatever is still
// open after a few seconds so that a test that goes wrong fails instead of hanging.
template <class T>
void WhenOpen(std::function<void(T&)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, started] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        } else if (++*started > 300) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the dialog never opened";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        }
    });
    poll->start();
}

TEST(QtDesktop, MessageBoxShowsTheRequestAndReturnsTheButton)
{
    QtDesktop desktop;
    CWnd owner;
    Desktop::MessageBoxRequest quit{"Do you really want to quit?", "Letterkiln",
                                    Desktop::Buttons::YesNo, IDYES, Desktop::Icon::None};
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Do you really want to quit?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Letterkiln"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        // A plain dialog: a title, a close button, no minimize or maximize button.
        EXPECT_EQ(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(box.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(box.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        ASSERT_NE(box.button(QMessageBox::No), nullptr);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(desktop.MessageBox(&owner, quit), IDNO);

    Desktop::MessageBoxRequest warning{"Please enter an integer.", "ui_tests",
                                       Desktop::Buttons::Ok, IDOK, Desktop::Icon::Warning};
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.buttons().size(), 1);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(desktop.MessageBox(&owner, warning), IDOK);
}

TEST(QtDesktop, OpenFileDialogStartsAtTheInitialNameAndKeepsTheWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile palette(dir.filePath("Colours.PCX"));
    ASSERT_TRUE(palette.open(QIODevice::WriteOnly));
    palette.close();
    const QString cwd = QDir::currentPath();

    QtDesktop desktop;
    CWnd owner;
    Desktop::OpenFileRequest request;
    request.initialName = dir.filePath("old.pcx").toStdString();
    request.filter = "All Palette Files (*.raw;*.lmp;*.pcx)|*.raw;*.lmp;*.pcx|All Files (*.*)|*.*||";
    request.flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    WhenOpen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        ASSERT_EQ(d.nameFilters().size(), 2);
        EXPECT_TRUE(d.nameFilters()[0].startsWith("All Palette Files (*.raw;*.lmp;*.pcx)"));
        EXPECT_TRUE(d.nameFilters()[0].contains("*.[pP][cC][xX]"));
        EXPECT_TRUE(d.nameFilters()[0].startsWith(d.selectedNameFilter()));
        EXPECT_EQ(d.nameFilters()[1], QStringLiteral("All Files (*.*) (*)"));
        d.selectFile("Colours.PCX");
        QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    });
    const std::optional<std::string> chosen = desktop.GetOpenFileName(&owner, request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).canonicalFilePath(),
              QFileInfo(palette).canonicalFilePath());
    EXPECT_EQ(QDir::currentPath(), cwd);

    // Without the must-exist flag a new name is taken; cancelling gives nothing.
    request.flags = 0x20000E;
    WhenOpen<QFileDialog>([](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile);
        d.reject();
    });
    EXPECT_FALSE(desktop.GetOpenFileName(&owner, request));
}

TEST(QtDesktop, FontChooserIsLimitedToFixedPitchOnRequestAndHandsBackTheDescription)
{
    QtDesktop desktop;
    CWnd owner;
    gdi::LOGFONT start;
    start.lfHeight = -16;
    start.lfWeight = 400;
    start.lfCharSet = gdi::ANSI_CHARSET;
    start.lfQuality = gdi::DRAFT_QUALITY;
    std::strcpy(start.lfFaceName, "DejaVu Sans Mono");
    Desktop::FontRequest request{start, true};
    WhenOpen<QFontDialog>([](QFontDialog& d) {
        EXPECT_TRUE(d.testOption(QFontDialog::MonospacedFonts));
        EXPECT_TRUE(d.testOption(QFontDialog::DontUseNativeDialog));
        EXPECT_EQ(d.currentFont().family(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_DOUBLE_EQ(d.currentFont().pointSizeF(), 12.0);
        QFont chosen(QStringLiteral("DejaVu Sans Mono"));
        chosen.setPointSize(10);  // Qt's dialog offers whole points only
        chosen.setWeight(QFont::Bold);
        d.setCurrentFont(chosen);
        d.accept();
    });
    const std::optional<Desktop::FontChoice> choice = desktop.ChooseFont(&owner, request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->pointSizeTenths, 100);
    EXPECT_EQ(choice->logFont.lfHeight, -13);
    EXPECT_EQ(choice->logFont.lfWeight, 700);
    EXPECT_STREQ(choice->logFont.lfFaceName, "DejaVu Sans Mono");
    EXPECT_EQ(choice->logFont.lfPitchAndFamily & 0x3, gdi::FIXED_PITCH);
    EXPECT_EQ(choice->logFont.lfQuality, gdi::DRAFT_QUALITY);  // carried from the start

    request.fixedPitchOnly = false;
    WhenOpen<QFontDialog>([](QFontDialog& d) {
        EXPECT_FALSE(d.testOption(QFontDialog::MonospacedFonts));
        d.reject();
    });
    EXPECT_FALSE(desktop.ChooseFont(&owner, request));
}

// What the font dialog shows as chosen, as the user sees it: the family and the style
// selected in their lists, and the size in its field (the size list holds only common
// sizes), joined by "/".
std::string ShownChoice(const QFontDialog& d)
{
    const QList<QListView*> lists = d.findChildren<QListView*>();
    const QList<QLineEdit*> edits = d.findChildren<QLineEdit*>();
    if (lists.size() < 2 || edits.size() < 3)
        return "(not a font dialog's layout)";
    return (lists[0]->currentIndex().data().toString() + '/' +
            lists[1]->currentIndex().data().toString() + '/' + edits[2]->text())
        .toStdString();
}

gdi::LOGFONT Described(const char* face, std::int32_t height, std::int32_t weight,
                       std::uint8_t italic)
{
    gdi::LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfCharSet = gdi::ANSI_CHARSET;
    lf.lfPitchAndFamily = gdi::VARIABLE_PITCH | gdi::FF_SWISS;
    std::strcpy(lf.lfFaceName, face);
    return lf;
}

TEST(QtDesktop, FontChooserOpensOnTheDescribedFaceStyleAndSize)
{
    QtDesktop desktop;
    CWnd owner;
    const struct {
        gdi::LOGFONT start;
        const char* style;
        const char* size;
        int tenths;
    } cases[] = {
        {Described("DejaVu Sans", -16, 400, 0), "Book", "12", 120},
        {Described("DejaVu Sans", -16, 700, 0), "Bold", "12", 120},
        {Described("DejaVu Sans", -16, 400, 1), "Oblique", "12", 120},
        {Described("DejaVu Sans", -16, 700, 1), "Bold Oblique", "12", 120},
        {Described("DejaVu Serif", -20, 0, 0), "Book", "15", 150},
        {Described("DejaVu Serif", -20, 400, 1), "Italic", "15", 150},
        {Described("DejaVu Serif", -20, 700, 1), "Bold Italic", "15", 150},
        // Whole points only in the dialog; the description is kept to the tenth.
        {Described("DejaVu Sans", -14, 400, 0), "Book", "11", 105},
        // No face of weight 600: the dialog shows Bold, the description keeps 600.
        {Described("DejaVu Sans", -16, 600, 0), "Bold", "12", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start.lfFaceName) + " " + std::to_string(c.start.lfHeight) +
                     " " + std::to_string(c.start.lfWeight) + " " +
                     std::to_string(c.start.lfItalic));
        std::string shown;
        QFont sample;
        WhenOpen<QFontDialog>([&](QFontDialog& d) {
            shown = ShownChoice(d);
            sample = d.currentFont();
            d.accept();
        });
        const std::optional<Desktop::FontChoice> choice =
            desktop.ChooseFont(&owner, {c.start, false});
        EXPECT_EQ(shown, std::string(c.start.lfFaceName) + '/' + c.style + '/' + c.size);
        EXPECT_EQ(sample.italic(), c.start.lfItalic != 0);
        EXPECT_EQ(sample.styleName().toStdString(), c.style);
        // OK on what the dialog opened on hands back the description unchanged.
        ASSERT_TRUE(choice);
        EXPECT_EQ(std::memcmp(&choice->logFont, &c.start, sizeof c.start), 0);
        EXPECT_EQ(choice->pointSizeTenths, c.tenths);
    }
}

TEST(QtDesktop, FontChooserHandsBackTheStyleThatWasPicked)
{
    QtDesktop desktop;
    CWnd owner;
    const struct {
        const char* style;
        std::int32_t weight;
        std::uint8_t italic;
    } picks[] = {{"Oblique", 400, 1}, {"Bold", 700, 0}, {"Bold Oblique", 700, 1}, {"Book", 400, 0}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.style);
        // Starting from another style, or size, so that the pick is a change.
        const gdi::LOGFONT start = Described("DejaVu Sans", -21, pick.weight == 700 ? 400 : 700,
                                             pick.italic ? 0 : 1);
        WhenOpen<QFontDialog>([&](QFontDialog& d) {
            d.setCurrentFont(QFontDatabase::font(QStringLiteral("DejaVu Sans"),
                                                 QString::fromUtf8(pick.style), 12));
            EXPECT_EQ(ShownChoice(d), std::string("DejaVu Sans/") + pick.style + "/12");
            d.accept();
        });
        const std::optional<Desktop::FontChoice> choice = desktop.ChooseFont(&owner, {start, false});
        ASSERT_TRUE(choice);
        EXPECT_STREQ(choice->logFont.lfFaceName, "DejaVu Sans");
        EXPECT_EQ(choice->logFont.lfWeight, pick.weight);
        EXPECT_EQ(choice->logFont.lfItalic, pick.italic);
        EXPECT_EQ(choice->logFont.lfHeight, -16);
        EXPECT_EQ(choice->pointSizeTenths, 120);
        EXPECT_EQ(choice->logFont.lfCharSet, gdi::ANSI_CHARSET);  // carried
    }
}

constexpr ControlTemplate kModalControls[] = {
    {IDOK, ControlKind::PushButton, "OK", 7, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
};
constexpr DialogTemplate kModalTemplate{907, "Modal", 70, 30, "MS Sans Serif", 8,
                                        DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kModalControls};

TEST(QtDesktop, TheOwnerIsActiveAgainWhenADialogCloses)
{
    QtDesktop desktop;
    Desktop* previous = Desktop::Install(&desktop);
    CDialog owner(&kModalTemplate);
    ASSERT_TRUE(owner.BeginModal());
    owner.ShowModal();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), ui::DialogWidgetOf(owner));

    const std::function<void()> requests[] = {
        [&] { desktop.MessageBox(&owner, {"Please enter an integer.", "ui_tests"}); },
        [&] { desktop.GetOpenFileName(&owner, {}); },
        [&] { desktop.ChooseFont(&owner, {}); },
        [&] { CDialog(&kModalTemplate, &owner).DoModal(); },
    };
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        WhenOpen<QDialog>([](QDialog& d) { d.reject(); });
        requests[i]();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), ui::DialogWidgetOf(owner)) << "request " << i;
    }
    owner.EndDialog(IDCANCEL);
    Desktop::Install(previous);
}

TEST(QtDesktop, RunsADialogInItsOwnModalLoopUntilEndDialog)
{
    QtDesktop desktop;
    Desktop* previous = Desktop::Install(&desktop);
    CDialog dialog(&kModalTemplate);
    int escapes = 0;
    WhenOpen<QDialog>([&](QDialog& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modal"));
        ++escapes;
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(ui::DialogWidgetOf(dialog), nullptr);

    WhenOpen<QDialog>([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Desktop::Install(previous);
}

} // namespace
