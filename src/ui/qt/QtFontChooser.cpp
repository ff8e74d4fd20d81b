#include "ui/qt/QtFontChooser.h"

#include "gdi/FaceCache.h"
#include "gdi/FontMatcher.h"
#include "sheet/FontChoice.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/LogFontConversion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

namespace ui {
namespace {

// The sample is drawn at the chosen size up to this em, in pixels, so that a large size
// does not grow the chooser beyond the screen.
constexpr int kMaxSamplePixels = 64;

QStringList OfferedFamilies(bool fixedPitchOnly)
{
    QStringList names;
    if (const gdi::FontMatcher* matcher = gdi::FaceCache::Instance().Matcher()) {
        for (const gdi::FontFamily& family : matcher->Families()) {
            if (!fixedPitchOnly || family.fixedPitch)
                names << QString::fromUtf8(family.name.data(), qsizetype(family.name.size()));
        }
    }
    return names;
}

// Whether a style of the family slants, italic or oblique (Qt's italic() tells only the
// former).
bool Slanted(const QString& family, const QString& style)
{
    return QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
}

// The styles of a family a description can name, lightest first, upright before slanted:
// one for each weight and slant, the one of the plainest (shortest) name where several
// share them ("Bold" rather than "Condensed Bold", which only a family of its own names).
QStringList StylesOf(const QString& family)
{
    if (family.isEmpty())
        return {};
    std::map<std::pair<int, bool>, QString> byLook;
    for (const QString& style : QFontDatabase::styles(family)) {
        QString& kept = byLook[{QFontDatabase::weight(family, style), Slanted(family, style)}];
        if (kept.isEmpty() || style.size() < kept.size())
            kept = style;
    }
    QStringList styles;
    for (const auto& [look, style] : byLook)
        styles << style;
    return styles;
}

// The row of the item named name, letter case ignored; -1 when there is none.
int RowNamed(const QListWidget& list, const QString& name)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

class FontChooserWindow : public QDialog {
public:
    FontChooserWindow(QWidget* parent, const Desktop::FontRequest& request);

    std::optional<Desktop::FontChoice> Choice() const;

private:
    QString CurrentFamily() const;
    QString CurrentStyle() const;
    void FamilyTyped(const QString& text);
    void FamilyPicked();
    void FillStyles(const QString& keep, int weight, bool italic);
    // Marks the size of the size field in the list of common sizes, when it is one.
    void SelectListedSize();
    // The description of what is chosen now.
    gdi::LOGFONT Described() const;
    void Update();

    std::optional<gdi::LOGFONT> m_initial;
    QString m_initialFamily;
    QString m_initialStyle;
    int m_initialPoints = kDialogFontPoints;
    // Weight and slant of the style chosen last, to find the nearest in another family.
    int m_weight = QFont::Normal;
    bool m_italic = false;

    QLineEdit* m_familyEdit;
    QListWidget* m_families;
    QListWidget* m_styles;
    QSpinBox* m_size;
    QListWidget* m_sizes;
    QLabel* m_sample;
    QPushButton* m_ok;
};

FontChooserWindow::FontChooserWindow(QWidget* parent, const Desktop::FontRequest& request)
    : QDialog(parent), m_initial(request.initial)
{
    setWindowTitle(QStringLiteral("Font"));
    setWindowFlags(DialogWindowFlags(DS_MODALFRAME | WS_CAPTION | WS_SYSMENU));

    m_familyEdit = new QLineEdit(this);
    m_familyEdit->setObjectName(QStringLiteral("family"));
    m_families = new QListWidget(this);
    m_families->setObjectName(QStringLiteral("families"));
    m_families->addItems(OfferedFamilies(request.fixedPitchOnly));
    m_styles = new QListWidget(this);
    m_styles->setObjectName(QStringLiteral("styles"));
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setRange(kMinPoints, kMaxPoints);
    m_sizes = new QListWidget(this);
    m_sizes->setObjectName(QStringLiteral("sizes"));
    for (int size : QFontDatabase::standardSizes())
        m_sizes->addItem(QString::number(size));
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setFixedHeight(kMaxSamplePixels * 3 / 2);
    m_sample->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("&Font:", m_familyEdit), 0, 0);
    grid->addWidget(label("Font st&yle:", m_styles), 0, 1);
    grid->addWidget(label("&Size:", m_size), 0, 2);
    grid->addWidget(m_familyEdit, 1, 0);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(m_families, 2, 0);
    grid->addWidget(m_styles, 1, 1, 2, 1);
    grid->addWidget(m_sizes, 2, 2);
    grid->addWidget(m_sample, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);

    // Where the chooser opens: the described face as listed (the face it resolves to when
    // the name is not listed), the style of that face the weight and slant find, and the
    // size in whole points as the size field shows it.
    int weight = QFont::Normal;
    bool italic = false;
    if (m_initial) {
        // A family longer than a description holds is found by its cut name.
        int row = RowNamed(*m_families, LogFontToQFont(*m_initial).family());
        if (row < 0)
            row = RowNamed(*m_families, QString::fromStdString(ResolvedFamily(*m_initial)));
        m_families->setCurrentRow(row);
        m_initialStyle = ChooserFont(*m_initial).styleName();
        weight = m_initial->lfWeight <= 0 ? int(QFont::Normal) : int(m_initial->lfWeight);
        italic = m_initial->lfItalic != 0;
        const std::int64_t points = ChooserPointTenths(*m_initial) / 10;
        m_initialPoints = int(std::clamp<std::int64_t>(points, kMinPoints, kMaxPoints));
    } else if (gdi::FontMatcher* matcher = gdi::FaceCache::Instance().Matcher()) {
        const std::string& family = matcher->DefaultFace().family;
        m_families->setCurrentRow(RowNamed(*m_families, QString::fromStdString(family)));
    }
    if (!m_families->currentItem() && m_families->count() > 0)
        m_families->setCurrentRow(0);
    m_initialFamily = CurrentFamily();
    m_familyEdit->setText(m_initialFamily);
    m_weight = weight;
    m_italic = italic;
    FillStyles(m_initialStyle, weight, italic);
    m_initialStyle = CurrentStyle();
    m_size->setValue(m_initialPoints);
    if (QListWidgetItem* item = m_families->currentItem())
        m_families->scrollToItem(item, QAbstractItemView::PositionAtTop);

    connect(m_familyEdit, &QLineEdit::textEdited, this, [this](const QString& text) { FamilyTyped(text); });
    connect(m_families, &QListWidget::currentRowChanged, this, [this] { FamilyPicked(); });
    connect(m_styles, &QListWidget::currentRowChanged, this, [this] {
        m_weight = QFontDatabase::weight(CurrentFamily(), CurrentStyle());
        m_italic = Slanted(CurrentFamily(), CurrentStyle());
        Update();
    });
    connect(m_size, &QSpinBox::valueChanged, this, [this] {
        SelectListedSize();
        Update();
    });
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_size->setValue(text.toInt());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    SelectListedSize();
    Update();
    m_familyEdit->setFocus();
    m_familyEdit->selectAll();
}

QString FontChooserWindow::CurrentFamily() const
{
    const QListWidgetItem* item = m_families->currentItem();
    return item ? item->text() : QString();
}

QString FontChooserWindow::CurrentStyle() const
{
    const QListWidgetItem* item = m_styles->currentItem();
    return item ? item->text() : QString();
}

void FontChooserWindow::FamilyTyped(const QString& text)
{
    int row = RowNamed(*m_families, text);
    for (int i = 0; row < 0 && !text.isEmpty() && i < m_families->count(); ++i) {
        if (m_families->item(i)->text().startsWith(text, Qt::CaseInsensitive))
            row = i;
    }
    m_families->blockSignals(true);
    m_families->setCurrentRow(row);
    m_families->blockSignals(false);
    if (row >= 0)
        m_families->scrollToItem(m_families->item(row), QAbstractItemView::PositionAtTop);
    FillStyles(CurrentStyle(), m_weight, m_italic);
    Update();
}

void FontChooserWindow::FamilyPicked()
{
    // The edit follows a family picked in the list, and only then.
    const QString family = CurrentFamily();
    if (!family.isEmpty())
        m_familyEdit->setText(family);
    FillStyles(CurrentStyle(), m_weight, m_italic);
    Update();
}

// The styles of the current family; the one named keep when it has one, else the one of
// the nearest weight with the same slant.
void FontChooserWindow::FillStyles(const QString& keep, int weight, bool italic)
{
    const QString family = CurrentFamily();
    const QStringList styles = StylesOf(family);
    m_styles->blockSignals(true);
    m_styles->clear();
    m_styles->addItems(styles);
    int best = styles.indexOf(keep);
    if (best < 0) {
        int distance = INT_MAX;
        for (int i = 0; i < styles.size(); ++i) {
            if (Slanted(family, styles[i]) != italic)
                continue;
            const int d = std::abs(QFontDatabase::weight(family, styles[i]) - weight);
            if (d < distance) {
                distance = d;
                best = i;
            }
        }
    }
    if (best < 0 && !styles.isEmpty())
        best = 0;
    m_styles->setCurrentRow(best);
    m_styles->blockSignals(false);
}

void FontChooserWindow::SelectListedSize()
{
    const QList<QListWidgetItem*> listed =
        m_sizes->findItems(QString::number(m_size->value()), Qt::MatchExactly);
    m_sizes->blockSignals(true);
    m_sizes->setCurrentItem(listed.isEmpty() ? nullptr : listed.front());
    if (!listed.isEmpty())
        m_sizes->scrollToItem(listed.front());
    m_sizes->blockSignals(false);
}

gdi::LOGFONT FontChooserWindow::Described() const
{
    const QString family = CurrentFamily();
    const QString style = CurrentStyle();
    QFont chosen(family);
    chosen.setWeight(QFont::Weight(QFontDatabase::weight(family, style)));
    chosen.setItalic(Slanted(family, style));
    chosen.setPointSize(m_size->value());
    if (!m_initial)
        return QFontToLogFont(chosen, nullptr);
    gdi::LOGFONT carry = *m_initial;
    // The pitch and family of another face say nothing about the chosen one.
    if (family != m_initialFamily)
        carry.lfPitchAndFamily = 0;
    gdi::LOGFONT described = QFontToLogFont(chosen, &carry);
    // The size the chooser opened on, kept to the description's own height (10.5 points
    // shows as 10 and stays 10.5).
    if (m_size->value() == m_initialPoints)
        described.lfHeight = m_initial->lfHeight;
    return described;
}

void FontChooserWindow::Update()
{
    const bool complete = !CurrentFamily().isEmpty() && !CurrentStyle().isEmpty();
    m_ok->setEnabled(complete);
    m_sample->setEnabled(complete);
    if (!complete)
        return;
    QFont sample = LogFontToQFont(Described());
    sample.setPixelSize(std::min(sample.pixelSize(), kMaxSamplePixels));
    m_sample->setFont(sample);
}

std::optional<Desktop::FontChoice> FontChooserWindow::Choice() const
{
    Desktop::FontChoice choice;
    // What the chooser opened on, taken as it stood: the description itself, so that a
    // weight of 600 does not become the face's Bold when the user changed nothing.
    if (m_initial && CurrentFamily() == m_initialFamily && CurrentStyle() == m_initialStyle &&
        m_size->value() == m_initialPoints) {
        choice.logFont = *m_initial;
    } else {
        choice.logFont = Described();
    }
    const std::int64_t tenths = m_initial && m_size->value() == m_initialPoints
                                    ? ChooserPointTenths(*m_initial)
                                    : std::int64_t(m_size->value()) * 10;
    choice.pointSizeTenths = int(std::clamp<std::int64_t>(tenths, 0, std::int64_t(kMaxPoints) * 10));
    return choice;
}

} // namespace

std::optional<Desktop::FontChoice> RunQtFontChooser(QWidget* parent, const Desktop::FontRequest& request)
{
    FontChooserWindow window(parent, request);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.Choice();
}

} // namespace ui
