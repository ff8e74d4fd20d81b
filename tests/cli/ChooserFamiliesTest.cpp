// --list-fonts against the font chooser itself: the families the program's chooser
// offers are the ones the command line lists.
#include "ui/qt/QtDesktop.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> ListedByTheCommandLine(const std::string& options)
{
    std::set<std::string> families;
    const std::string command = std::string(LK_CLI_PATH) + " --list-fonts " + options;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_TRUE(pipe);
    // EXPECT_TRUE only records the failure, and ASSERT_TRUE cannot be used in a function that
    // returns a value, so this return keeps fgets off a null pipe.
    if (!pipe)
        return families;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string family = line;
        // fgets keeps the line break, which would make every name differ from the chooser's.
        if (!family.empty() && family.back() == '\n')
            family.pop_back();
        EXPECT_TRUE(families.insert(family).second) << family << " is listed twice";
    }
    EXPECT_EQ(pclose(pipe), 0);
    return families;
}

// The families the program's font chooser offers, fixed-pitch ones only when asked.
std::set<std::string> OfferedByTheChooser(bool fixedOnly)
{
    std::set<std::string> families;
    // ChooseFont blocks until its dialog closes, so the timer has to be running before that call;
    // its ticks then arrive in the dialog's own event loop. Capturing the local set by reference
    // works because the timer stops before ChooseFont returns.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &families] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopping first prevents a second visit, and deleteLater is used because the timer is
        // still emitting the signal that runs this lambda.
        poll->stop();
        poll->deleteLater();
        if (const auto* list = dialog->findChild<QListWidget*>("families")) {
            for (int row = 0; row < list->count(); ++row)
                families.insert(list->item(row)->text().toUtf8().toStdString());
        }
        // Rejecting even when no list was found lets ChooseFont return, without a choice, instead
        // of hanging the test.
        dialog->reject();
    });
    poll->start();
    ui::QtDesktop desktop;
    ui::Desktop::FontRequest request;
    request.fixedPitchOnly = fixedOnly;
    EXPECT_FALSE(desktop.ChooseFont(nullptr, request));
    return families;
}

} // namespace

TEST(ChooserFamilies, TheCommandLineListsWhatTheChooserOffers)
{
    const std::set<std::string> offered = OfferedByTheChooser(false);
    // A known family must be present, or two empty sets would compare equal below.
    EXPECT_TRUE(offered.contains("DejaVu Sans"));
    EXPECT_EQ(ListedByTheCommandLine(""), offered);
    const std::set<std::string> fixed = OfferedByTheChooser(true);
    EXPECT_TRUE(fixed.contains("DejaVu Sans Mono") && !fixed.contains("DejaVu Sans"));
    EXPECT_EQ(ListedByTheCommandLine("--fixed-only"), fixed);
}
