// The Qt desktop's dialogs, driven from a timer inside their own modal loop: the message
// box's buttons, icon and default; the file dialog's filters, mode and start; the font
// chooser's families, start, answer and sizes.

#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtWindow.h"

#include "gdi/FaceCache.h"
#include "gdi/Font.h"
#include "sheet/FontChoice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSpinBox>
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
    // The timer has no parent and outlives this call, which returns before the dialog opens. Both
    // ways out of the handler use deleteLater, because a plain delete would destroy the timer
    // while its own signal is still being delivered.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // Held by a shared pointer because the handler runs after this function has returned. It
    // counts the ticks that find no dialog of type T, a modal dialog of another type included. At
    // 10 ms a tick the limit is passed on the 301st miss, about three seconds in.
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, started] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before act runs: act may process events, and a timer still ticking would
            // call it a second time on the same dialog.
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        } else if (++*started > 300) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the dialog never opened";
            // Closing the modal widget ends the loop the test is blocked in. With no modal widget
            // there is nothing to close.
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
    // The handler has to be set up before MessageBox is called, since that call returns only when
    // the box has closed.
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Do you really want to quit?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Letterkiln"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        // A plain dialog: a title, a close button, no minimize or maximize button.
        EXPECT_EQ(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        // With the customize hint Qt takes the title bar's buttons from the hints given and adds
        // no defaults, which is why the close button needs a hint of its own.
        EXPECT_TRUE(box.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(box.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        ASSERT_NE(box.button(QMessageBox::No), nullptr);
        // Yes is the default, so pressing No shows that the result comes from the button pressed
        // and not from the request's default.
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
    // The extension is in capitals while the request's filter is in small letters, so the file is
    // listed only if the filter ignores case.
    QFile palette(dir.filePath("Colours.PCX"));
    ASSERT_TRUE(palette.open(QIODevice::WriteOnly));
    palette.close();
    const QString cwd = QDir::currentPath();

    QtDesktop desktop;
    CWnd owner;
    Desktop::OpenFileRequest request;
    // No file of this name exists; it serves to name the folder the dialog must start in.
    request.initialName = dir.filePath("old.pcx").toStdString();
    request.filter = "All Palette Files (*.raw;*.lmp;*.pcx)|*.raw;*.lmp;*.pcx|All Files (*.*)|*.*||";
    request.flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    WhenOpen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        // Both sides are made canonical because the temporary folder may be reached through a
        // symbolic link, and the two spellings would then differ.
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        ASSERT_EQ(d.nameFilters().size(), 2);
        EXPECT_TRUE(d.nameFilters()[0].startsWith("All Palette Files (*.raw;*.lmp;*.pcx)"));
        // Each letter of the pattern becomes a pair, so *.pcx turns into *.[pP][cC][xX] and also
        // matches Colours.PCX.
        EXPECT_TRUE(d.nameFilters()[0].contains("*.[pP][cC][xX]"));
        // Compared as a prefix, which also accepts a selected filter that is reported without its
        // trailing patterns.
        EXPECT_TRUE(d.nameFilters()[0].startsWith(d.selectedNameFilter()));
        // The pattern *.* becomes *, since to Qt the dot is literal and names without one would be
        // left out.
        EXPECT_EQ(d.nameFilters()[1], QStringLiteral("All Files (*.*) (*)"));
        d.selectFile("Colours.PCX");
        // QFileDialog's accept is protected, so it is called by name through the meta-object. The
        // direct connection runs it before invokeMethod returns, while the dialog is still open.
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

// With no initial name the dialog opens in the request's folder, which its side bar also
// offers, with a name too.
TEST(QtDesktop, OpenFileDialogOpensInTheInitialFolderAndOffersIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QUrl place = QUrl::fromLocalFile(QDir(dir.path()).absolutePath());
    QtDesktop desktop;
    CWnd owner;
    Desktop::OpenFileRequest request;
    request.initialDir = dir.path().toStdString();
    WhenOpen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_TRUE(d.sidebarUrls().contains(place));
        d.reject();
    });
    EXPECT_FALSE(desktop.GetOpenFileName(&owner, request));

    // The name now lies in the working directory, so that folder wins as the start, while
    // initialDir is still expected in the side bar.
    request.initialName = QDir::current().filePath("any.raw").toStdString();
    WhenOpen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir::current().canonicalPath());
        EXPECT_TRUE(d.sidebarUrls().contains(place));
        d.reject();
    });
    EXPECT_FALSE(desktop.GetOpenFileName(&owner, request));
}

// The guide goes to xdg-open with its full path. An opener that is missing or cannot start
// fails at once; one that ends with a failure status, or is killed, runs the request's
// failure handler then; one that succeeds never does.
TEST(QtDesktop, OpenHelpWatchesTheOpenersExitStatus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // PATH belongs to the whole process, so it is kept here and put back once the last opener has
    // been started.
    const QByteArray path = qgetenv("PATH");
    // Writes an executable xdg-open into a folder of its own and returns that folder, to be used
    // as the whole PATH. The script stores its first argument in "opened" beside itself, without a
    // newline, then runs body, which decides how it ends.
    const auto opener = [&](const char* name, const QByteArray& body) {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        QFile script(folder + "/xdg-open");
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" >\"" + dir.filePath(name).toUtf8() +
                     "/opened\"\n" + body);
        // Closed before the script is used, so that its text is written out and the system does
        // not refuse to run a file still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    };
    const QString succeeds = opener("succeeds", "exit 0\n");
    const QString fails = opener("fails", "exit 4\n");
    const QString killed = opener("killed", "kill -9 $$\n");
    // This folder exists but stays empty, so a search of PATH finds no opener in it.
    const QString none = dir.filePath("none");
    QDir().mkpath(none);

    QtDesktop desktop;
    const std::string guide = dir.filePath("guide.html").toStdString();
    const auto run = [&](const QString& folder, bool& failed) {
        qputenv("PATH", folder.toUtf8());
        failed = false;
        return desktop.OpenHelp(guide, [&failed] { failed = true; });
    };
    // The failure handlers keep references to these flags and may run long after run has returned,
    // so each call needs a flag of its own that lives to the end of the test.
    bool noneFailed = false, succeededFailed = false, failedFailed = false, killedFailed = false;
    EXPECT_FALSE(run(none, noneFailed));
    EXPECT_TRUE(run(succeeds, succeededFailed));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(succeeds + "/opened"); }, 60000));
    EXPECT_TRUE(run(fails, failedFailed));
    EXPECT_TRUE(run(killed, killedFailed));
    // Put back before the remaining checks, because an ASSERT that fails leaves the test at once
    // and would skip a later restore.
    qputenv("PATH", path);
    // qWaitFor processes events while it waits, which lets the desktop learn that the two openers
    // have ended. It returns as soon as both flags are set, or false after 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failedFailed && killedFailed; }, 60000));
    EXPECT_FALSE(noneFailed);
    EXPECT_FALSE(succeededFailed);
    QFile opened(succeeds + "/opened");
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll().toStdString(), guide);
}

// The chooser's parts, by their names.
struct Chooser {
    // Only borrowed: a Chooser is valid while its dialog is open, so what a test wants to compare
    // later must be copied out inside act.
    QDialog& d;
    // The parts are looked up by object name at each call and come back null if absent. Complete
    // has to be true before the other methods use them, and Choose checks that before it calls
    // act.
    QLineEdit* Family() const { return d.findChild<QLineEdit*>("family"); }
    QListWidget* Families() const { return d.findChild<QListWidget*>("families"); }
    QListWidget* Styles() const { return d.findChild<QListWidget*>("styles"); }
    QSpinBox* Size() const { return d.findChild<QSpinBox*>("size"); }
    QLabel* Sample() const { return d.findChild<QLabel*>("sample"); }
    QPushButton* Ok() const
    {
        return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
    bool Complete() const { return Family() && Families() && Styles() && Size() && Sample(); }
    // What the chooser shows as chosen: family, style and size, joined by "/".
    std::string Shown() const
    {
        const QListWidgetItem* family = Families()->currentItem();
        const QListWidgetItem* style = Styles()->currentItem();
        return ((family ? family->text() : QString("-")) + '/' +
                (style ? style->text() : QString("-")) + '/' + QString::number(Size()->value()))
            .toStdString();
    }
    void PickStyle(const char* style) const
    {
        // The exact match matters because style names contain one another: "Bold" must not pick
        // "Bold Oblique".
        const QList<QListWidgetItem*> found = Styles()->findItems(style, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << style;
        Styles()->setCurrentItem(found.front());
    }
};

// A negative height is the character height in pixels. At 96 pixels per inch, -16 stands for 16 *
// 72 / 96 = 12 points.
gdi::LOGFONT Described(const char* face, std::int32_t height, std::int32_t weight,
                       std::uint8_t italic)
{
    gdi::LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfCharSet = gdi::ANSI_CHARSET;
    lf.lfPitchAndFamily = gdi::VARIABLE_PITCH | gdi::FF_SWISS;
    // The name must fit with its terminator, so at most 31 bytes. The one case with a longer
    // family cuts it before the call.
    std::strcpy(lf.lfFaceName, face);
    return lf;
}

// Runs the chooser on request and acts on it once it is open.
std::optional<Desktop::FontChoice> Choose(const Desktop::FontRequest& request,
                                          std::function<void(const Chooser&)> act)
{
    QtDesktop desktop;
    CWnd owner;
    // Any QDialog is accepted here, so the parts are checked first. A dialog without them is
    // recorded as a failure and rejected, which ends the modal loop and lets Choose return.
    WhenOpen<QDialog>([act](QDialog& d) {
        const Chooser chooser{d};
        if (!chooser.Complete()) {
            ADD_FAILURE() << "not the font chooser";
            d.reject();
            return;
        }
        act(chooser);
    });
    return desktop.ChooseFont(&owner, request);
}

// The families are the ones letterkiln-cli --list-fonts prints, each once under the name
// a description carries, the fixed-pitch ones only when asked; there are no effects.
TEST(QtDesktop, FontChooserOffersTheListedFamiliesAndNoEffects)
{
    for (const bool fixedOnly : {false, true}) {
        SCOPED_TRACE(fixedOnly);
        QStringList listed;
        // The expected list is built from the same matcher the font engine uses, in its order. The
        // lists are later compared whole, so a wrong order or a family offered twice fails as well
        // as a missing one.
        for (const gdi::FontFamily& f : gdi::FaceCache::Instance().Matcher()->Families()) {
            if (!fixedOnly || f.fixedPitch)
                listed << QString::fromStdString(f.name);
        }
        QStringList offered, styles;
        // Starts as true so that the check below fails if the chooser never opened and the handler
        // never ran.
        bool effects = true;
        Choose({Described("DejaVu Sans Mono", -16, 400, 0), fixedOnly}, [&](const Chooser& c) {
            for (int row = 0; row < c.Families()->count(); ++row)
                offered << c.Families()->item(row)->text();
            for (int row = 0; row < c.Styles()->count(); ++row)
                styles << c.Styles()->item(row)->text();
            effects = !c.d.findChildren<QCheckBox*>().isEmpty();
            c.d.reject();
        });
        EXPECT_EQ(offered, listed);
        EXPECT_FALSE(effects);
        EXPECT_TRUE(offered.contains("DejaVu Sans Mono"));
        EXPECT_EQ(offered.contains("DejaVu Sans"), !fixedOnly);
        // Looks for names that end in brackets, such as "Nimbus Sans [urw]", where Qt has added
        // the foundry.
        EXPECT_TRUE(offered.filter(QRegularExpression(QStringLiteral("\\[.*\\]$"))).isEmpty());
        // One style for each weight and slant a description can name, lightest first and
        // upright before slanted; condensed faces are families of their own.
        const QStringList plain = {"Book", "Oblique", "Bold", "Bold Oblique"};
        QStringList listedPlain = styles;
        // Styles of other weights that the installed fonts may add are dropped and the order is
        // kept, so the comparison tests the order of the four plain styles alone.
        listedPlain.removeIf([&](const QString& style) { return !plain.contains(style); });
        EXPECT_EQ(listedPlain, plain) << styles.join('|').toStdString();
        EXPECT_TRUE(styles.filter(QStringLiteral("Condensed")).isEmpty()) << styles.join('|').toStdString();
    }
}

TEST(QtDesktop, FontChooserOpensOnTheDescribedFaceStyleAndSize)
{
    // Each row gives the description to open on, the text Shown must return and the size in tenths
    // of a point that OK must hand back. A height of -20 is 20 * 72 / 96 = 15 points, so 150; -14
    // is 10.5 points, shown as 10 but handed back as 105. An empty text means that the family
    // depends on the fonts installed.
    const struct {
        gdi::LOGFONT start;
        const char* shown;
        int tenths;
    } cases[] = {
        {Described("DejaVu Sans", -16, 400, 0), "DejaVu Sans/Book/12", 120},
        {Described("DejaVu Sans", -16, 700, 0), "DejaVu Sans/Bold/12", 120},
        {Described("DejaVu Sans", -16, 400, 1), "DejaVu Sans/Oblique/12", 120},
        {Described("DejaVu Sans", -16, 700, 1), "DejaVu Sans/Bold Oblique/12", 120},
        {Described("DejaVu Serif", -20, 0, 0), "DejaVu Serif/Book/15", 150},
        {Described("DejaVu Serif", -20, 400, 1), "DejaVu Serif/Italic/15", 150},
        {Described("dejavu serif", -20, 700, 1), "DejaVu Serif/Bold Italic/15", 150},
        // Whole points only, as the size field shows them; the description keeps 10.5.
        {Described("DejaVu Sans", -14, 400, 0), "DejaVu Sans/Book/10", 105},
        // No face of weight 600: the chooser shows Bold, the description keeps 600.
        {Described("DejaVu Sans", -16, 600, 0), "DejaVu Sans/Bold/12", 120},
        // A face that is not listed: the one it resolves to.
        {Described("No Such Face", -16, 400, 0), "", 120},
        // A family longer than a description holds, by its cut name.
        {Described(std::string(LK_TEST_FONT_FAMILY).substr(0, 31).c_str(), -16, 400, 0),
         LK_TEST_FONT_FAMILY "/Book/12", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start.lfFaceName) + " " + std::to_string(c.start.lfHeight) +
                     " " + std::to_string(c.start.lfWeight) + " " +
                     std::to_string(int(c.start.lfItalic)));
        std::string shown;
        QString edit;
        const std::optional<Desktop::FontChoice> choice = Choose({c.start, false}, [&](const Chooser& ch) {
            shown = ch.Shown();
            edit = ch.Family()->text();
            ch.Ok()->click();
        });
        if (*c.shown) {
            EXPECT_EQ(shown, c.shown);
        } else {
            // The substitute for an unknown face differs between machines, so it is asked for and
            // not written into the table.
            EXPECT_EQ(shown, ResolvedFamily(c.start) + "/Book/12");
        }
        // The edit field must name the family selected in the list, which is the part of shown
        // before the first slash.
        EXPECT_EQ(edit.toStdString(), shown.substr(0, shown.find('/')));
        // OK on what the chooser opened on hands back the description unchanged.
        ASSERT_TRUE(choice);
        // Compared byte by byte, so values the chooser cannot show must survive too: weight 0,
        // weight 600, and the face name in the small letters it was given in.
        EXPECT_EQ(std::memcmp(&choice->logFont, &c.start, sizeof c.start), 0);
        EXPECT_EQ(choice->pointSizeTenths, c.tenths);
    }
}

TEST(QtDesktop, FontChooserHandsBackTheStyleAndSizeThatWerePicked)
{
    const struct {
        const char* style;
        std::int32_t weight;
        std::uint8_t italic;
    } picks[] = {{"Oblique", 400, 1}, {"Bold", 700, 0}, {"Bold Oblique", 700, 1}, {"Book", 400, 0}};
    // The start has the other weight and the other slant. For "Bold", 700 upright, it is 400
    // italic, so a chooser that ignored the pick would hand back values that fail below.
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.style);
        // Starting from another style and size, so that the pick is a change.
        gdi::LOGFONT start = Described("DejaVu Sans", -21, pick.weight == 700 ? 400 : 700,
                                       pick.italic ? 0 : 1);
        start.lfUnderline = 1;  // stored effects are dropped with any change
        start.lfStrikeOut = 1;
        QFont sample;
        const std::optional<Desktop::FontChoice> choice = Choose({start, false}, [&](const Chooser& c) {
            c.PickStyle(pick.style);
            c.Size()->setValue(12);
            // Copied now, since the label is gone once the chooser has closed. It is read after
            // both changes and before OK, so it shows the sample keeping up with the controls.
            sample = c.Sample()->font();
            c.Ok()->click();
        });
        ASSERT_TRUE(choice);
        EXPECT_STREQ(choice->logFont.lfFaceName, "DejaVu Sans");
        EXPECT_EQ(choice->logFont.lfWeight, pick.weight);
        EXPECT_EQ(choice->logFont.lfItalic, pick.italic);
        EXPECT_EQ(choice->logFont.lfHeight, -16);
        EXPECT_EQ(choice->logFont.lfUnderline, 0);
        EXPECT_EQ(choice->logFont.lfStrikeOut, 0);
        EXPECT_EQ(choice->pointSizeTenths, 120);
        EXPECT_EQ(choice->logFont.lfCharSet, gdi::ANSI_CHARSET);  // carried
        // The sample shows the choice.
        EXPECT_EQ(sample.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(sample.pixelSize(), 16);
        EXPECT_EQ(sample.italic(), pick.italic != 0);
        // Qt 6 counts weights on the same scale as the description, 400 for normal and 700 for
        // bold, so they compare directly.
        EXPECT_EQ(sample.weight(), pick.weight);
        EXPECT_FALSE(sample.underline());
    }
}

// A size chosen and then OK on the chooser opened on it again keeps the size: every whole
// size from 6 to 72, and 10.5 from a stored height of -14.
TEST(QtDesktop, FontChooserSizesSurviveASecondOk)
{
    // A height is stored in whole pixels, so a size can shift on the way: 10 points is 13.33
    // pixels, stored as -13, which is 9.75 points. The second chooser must still show 10 and hand
    // back 100 tenths. The start of -80 is 60 points, so setting any other size is a real change.
    for (int points = 6; points <= 72; ++points) {
        SCOPED_TRACE(points);
        const std::optional<Desktop::FontChoice> first =
            Choose({Described("DejaVu Sans", -80, 400, 0), false}, [&](const Chooser& c) {
                c.Size()->setValue(points);
                c.Ok()->click();
            });
        ASSERT_TRUE(first);
        EXPECT_EQ(first->pointSizeTenths, points * 10);
        EXPECT_EQ(first->logFont.lfHeight, gdi::PointsToHeight(points));
        // Zero lies outside the sizes tried, so it cannot pass for a value read from the chooser.
        int shown = 0;
        QString listed;
        const std::optional<Desktop::FontChoice> second =
            Choose({first->logFont, false}, [&](const Chooser& c) {
                shown = c.Size()->value();
                // A size that is not in the list leaves no current item, and listed stays empty,
                // as the check below expects for sizes such as 13.
                if (const QListWidgetItem* item = c.d.findChild<QListWidget*>("sizes")->currentItem())
                    listed = item->text();
                c.Ok()->click();
            });
        ASSERT_TRUE(second);
        EXPECT_EQ(shown, points);
        // The list of common sizes marks it when it is one of them.
        EXPECT_EQ(listed, QFontDatabase::standardSizes().contains(points) ? QString::number(points)
                                                                          : QString());
        EXPECT_EQ(second->pointSizeTenths, points * 10);
        EXPECT_EQ(second->logFont.lfHeight, first->logFont.lfHeight);
    }
    // The size field holds whole points and shows 10 here. OK without a change must return the
    // stored 14 pixels and not the 13 that 10 points would give.
    const gdi::LOGFONT tenAndAHalf = Described("DejaVu Sans", -14, 400, 0);
    const std::optional<Desktop::FontChoice> again =
        Choose({tenAndAHalf, false}, [](const Chooser& c) { c.Ok()->click(); });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pointSizeTenths, 105);
    EXPECT_EQ(again->logFont.lfHeight, -14);
}

// Typing a family name selects that family, or the first that starts with what is typed,
// and never completes the text into another name.
TEST(QtDesktop, FontChooserTypedFamilyIsTakenAsTyped)
{
    // A full name wins over a longer one that starts with it, so "DejaVu Sans" does not select the
    // Mono family, while "DejaVu Sans M" fits no name whole and takes the first that begins so.
    const struct {
        const char* typed;
        const char* selected;  // empty: none, and OK is off
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"dejavu sans", "DejaVu Sans"},
        {"DejaVu Sans M", "DejaVu Sans Mono"},
        {"DejaVu Se", "DejaVu Serif"},
        {"No Such Family", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString text, selected;
        bool okEnabled = false;
        const std::optional<Desktop::FontChoice> choice =
            Choose({Described("DejaVu Serif", -16, 400, 0), false}, [&](const Chooser& ch) {
                // Selected first so that the typing replaces the family the chooser opened on and
                // is not added to it.
                ch.Family()->selectAll();
                QTest::keyClicks(ch.Family(), c.typed);
                text = ch.Family()->text();
                selected = ch.Families()->currentItem() ? ch.Families()->currentItem()->text()
                                                        : QString();
                okEnabled = ch.Ok()->isEnabled();
                // A click on a disabled button does nothing and would leave the chooser open, so
                // without a family the dialog is rejected instead.
                if (okEnabled)
                    ch.Ok()->click();
                else
                    ch.d.reject();
            });
        EXPECT_EQ(text.toStdString(), c.typed);
        EXPECT_EQ(selected.toStdString(), c.selected);
        EXPECT_EQ(okEnabled, *c.selected != '\0');
        if (*c.selected) {
            ASSERT_TRUE(choice);
            // The result carries the family's own spelling: typing "dejavu sans" gives "DejaVu
            // Sans".
            EXPECT_STREQ(choice->logFont.lfFaceName, c.selected);
        }
    }
}

// There is no cancel button, so Escape has to work without one.
constexpr ControlTemplate kModalControls[] = {
    {IDOK, ControlKind::PushButton, "OK", 7, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
};
constexpr DialogTemplate kModalTemplate{907, "Modal", 70, 30, "MS Sans Serif", 8,
                                        DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kModalControls};

TEST(QtDesktop, TheOwnerIsActiveAgainWhenADialogCloses)
{
    QtDesktop desktop;
    // The previous desktop is kept to be put back at the end, because this one is a local object
    // and must not stay installed after the test.
    Desktop* previous = Desktop::Install(&desktop);
    CDialog owner(&kModalTemplate);
    // Opened in two steps and without DoModal, which would block: the owner has to stay open while
    // the test goes on to run other dialogs over it.
    ASSERT_TRUE(owner.BeginModal());
    owner.ShowModal();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), ui::DialogWidgetOf(owner));

    // Nothing runs yet: each entry blocks until its dialog closes, so the loop below must set up
    // the handler that rejects it first.
    const std::function<void()> requests[] = {
        [&] { desktop.MessageBox(&owner, {"Please enter an integer.", "ui_tests"}); },
        [&] { desktop.GetOpenFileName(&owner, {}); },
        [&] { desktop.ChooseFont(&owner, {}); },
        [&] { CDialog(&kModalTemplate, &owner).DoModal(); },
    };
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        // QDialog is the base of all four dialogs, so one handler serves every request.
        WhenOpen<QDialog>([](QDialog& d) { d.reject(); });
        requests[i]();
        // A change of active window arrives as events, so these are processed before the owner is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), ui::DialogWidgetOf(owner)) << "request " << i;
    }
    // The owner is ended while the desktop it was opened on is still installed.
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
        // The template has no button with the cancel id, so IDCANCEL must come from the dialog's
        // own handling of Escape.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(escapes, 1);
    // The widget is gone once DoModal has returned, though the dialog object lives on and is run
    // again below.
    EXPECT_EQ(ui::DialogWidgetOf(dialog), nullptr);

    // Return presses the default button, OK, on a second run of the same object, which also shows
    // that the first result does not linger.
    WhenOpen<QDialog>([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Desktop::Install(previous);
}

} // namespace
