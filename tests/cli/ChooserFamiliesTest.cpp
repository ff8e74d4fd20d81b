// --list-fonts against the font chooser itself: the families Qt's font dialog offers, set
// up as the program sets it up, are the ones the command line lists.
#include <QFontDialog>
#include <QListView>
#include <QRegularExpression>
#include <QStringList>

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
    if (!pipe)
        return families;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string family = line;
        if (!family.empty() && family.back() == '\n')
            family.pop_back();
        EXPECT_TRUE(families.insert(family).second) << family << " is listed twice";
    }
    EXPECT_EQ(pclose(pipe), 0);
    return families;
}

// The chooser as the program opens it: Qt's own dialog, scalable fonts, fixed-pitch ones
// only when asked. It shows a family that several foundries make once a foundry
// ("Nimbus Sans [UKWN]"), and offers its generic names besides, which name no face.
std::set<std::string> OfferedByTheChooser(bool fixedOnly)
{
    QFontDialog dialog;
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog |
                                             QFontDialog::ScalableFonts;
    if (fixedOnly)
        options |= QFontDialog::MonospacedFonts;
    dialog.setOptions(options);
    dialog.setCurrentFont(QFont("DejaVu Sans"));  // as the program does: the list follows the options
    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    EXPECT_FALSE(lists.isEmpty());
    std::set<std::string> families;
    if (lists.isEmpty())
        return families;
    const QAbstractItemModel* model = lists.front()->model();
    const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    const QStringList generic = {"Serif", "Sans Serif", "Monospace"};
    for (int row = 0; row < model->rowCount(); ++row) {
        QString family = model->index(row, 0).data().toString();
        family.remove(foundry);
        if (!generic.contains(family))
            families.insert(family.toUtf8().toStdString());
    }
    return families;
}

} // namespace

TEST(ChooserFamilies, TheCommandLineListsWhatTheChooserOffers)
{
    const std::set<std::string> offered = OfferedByTheChooser(false);
    EXPECT_TRUE(offered.contains("DejaVu Sans"));
    EXPECT_EQ(ListedByTheCommandLine(""), offered);
    const std::set<std::string> fixed = OfferedByTheChooser(true);
    EXPECT_TRUE(fixed.contains("DejaVu Sans Mono") && !fixed.contains("DejaVu Sans"));
    EXPECT_EQ(ListedByTheCommandLine("--fixed-only"), fixed);
}
