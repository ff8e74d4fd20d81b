/*
 * Turns a dialog template into Qt widgets. BuildControls takes the controls in order: it converts
 * each rectangle to pixels, has CreateWidget make the widget for the kind and style, and then sets
 * its id, focus policy, state and place in the Tab order. The caller supplies the base units,
 * which MeasureBaseUnits takes from a font. The functions for the template font, the window flags
 * and read-only edits stand on their own.
 */
#include "ui/qt/DialogBuilder.h"

#include "ui/qt/IconPictures.h"
#include "ui/qt/CheckBoxWidget.h"
#include "ui/qt/LogFontConversion.h"
#include "ui/qt/RadioWidget.h"
#include "ui/qt/ResourceImages.h"
#include "ui/qt/ScrollBarWidget.h"
#include "ui/qt/StaticWidget.h"
#include "ui/qt/UpDownWidget.h"
#include "ui/qt/WidgetProperties.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <cstring>

namespace ui {
namespace {

// Multiplies in 64 bits so that the product cannot overflow, and rounds to the nearest, halves
// away from zero: 5 * 2 / 4 gives (10 + 2) / 4 = 3, and -5 gives -3. The denominator must be
// positive.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// A null text counts as empty.
QString ToQt(const char* text) { return QString::fromUtf8(text ? text : ""); }

void SetFrame(QFrame* frame, std::uint32_t style)
{
    const bool sunken = style & SS_SUNKEN;
    const bool border = style & WS_BORDER;
    if (!sunken && !border)
        return;
    frame->setFrameStyle(sunken ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    // Either style gives a line of 1 and both together 2; the sunken look wins over the plain box.
    frame->setLineWidth((sunken ? 1 : 0) + (border ? 1 : 0));
}

// SS_CENTER is tested first and so wins over SS_RIGHT.
Qt::Alignment TextAlignment(std::uint32_t style)
{
    if (style & SS_CENTER)
        return Qt::AlignHCenter | Qt::AlignTop;
    if (style & SS_RIGHT)
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

// The dialog becomes the parent and so owns the widget. A kind without a case gets a plain
// QWidget, because BuildControls uses the result without a null test.
QWidget* CreateWidget(QWidget* dialog, const ControlTemplate& c)
{
    switch (c.kind) {
    case ControlKind::PushButton: {
        auto* b = new QPushButton(ToQt(c.text), dialog);
        if (c.style & BS_DEFPUSHBUTTON)
            b->setDefault(true);
        if (c.style & BS_LEFT)
            b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 4px; }"));
        return b;
    }
    case ControlKind::CheckBox: return new CheckBoxWidget(ToQt(c.text), dialog);
    case ControlKind::RadioButton: {
        auto* r = new RadioWidget(ToQt(c.text), dialog);
        // Qt would otherwise treat all radio buttons with the same parent as one exclusive group,
        // while a template can hold several.
        r->setAutoExclusive(false);
        return r;
    }
    case ControlKind::GroupBox: return new QGroupBox(ToQt(c.text), dialog);
    case ControlKind::Label: {
        auto* l = new QLabel(ToQt(c.text), dialog);
        // Keeps Qt from reading a text with tags as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(TextAlignment(c.style));
        SetFrame(l, c.style);
        // Without SS_NOTIFY the mouse events pass through to what lies behind the label.
        if (!(c.style & SS_NOTIFY))
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    }
    case ControlKind::Edit: {
        auto* e = new QLineEdit(ToQt(c.text), dialog);
        SetEditReadOnly(e, c.style & ES_READONLY);
        e->setFrame(c.style & (WS_BORDER | SS_SUNKEN));
        e->setAlignment(c.style & SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
        return e;
    }
    case ControlKind::Static: {
        auto* s = new StaticWidget(dialog, c.style & SS_NOTIFY);
        SetFrame(s, c.style);
        return s;
    }
    case ControlKind::Bitmap:
    case ControlKind::Icon: {
        auto* l = new QLabel(dialog);
        SetFrame(l, c.style);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents, !(c.style & SS_NOTIFY));
        QPixmap picture;
        if (c.kind == ControlKind::Bitmap)
            picture = LoadBitmapResource(c.resource);
        else if (HICON icon = CIcon::Load(c.resource))
            picture = IconPixmap(icon, 32);
        // If no picture was loaded, the size is not fixed and BuildControls applies the template's
        // rectangle. Otherwise the frame is added on both sides: a picture 32 wide with a frame
        // width of 1 makes a label 34 wide.
        if (!picture.isNull()) {
            l->setPixmap(picture);
            // A picture static takes the size of its picture.
            const int frame = 2 * l->frameWidth();
            l->setFixedSize(picture.width() + frame, picture.height() + frame);
        }
        return l;
    }
    case ControlKind::HScrollBar: return new ScrollBarWidget(Qt::Horizontal, dialog);
    case ControlKind::VScrollBar: return new ScrollBarWidget(Qt::Vertical, dialog);
    case ControlKind::UpDown: return new UpDownWidget(dialog, c.style & UDS_WRAP);
    }
    return new QWidget(dialog);
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& c)
{
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Edit:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
        // Without WS_TABSTOP the control still takes the focus by a click. StrongFocus includes
        // the TabFocus bit, which BuildControls looks for when it chains the Tab order.
        return c.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus;
    default:
        return Qt::NoFocus;
    }
}

} // namespace

DialogBaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the width of the 52 letters by 26 gives twice the average; adding 1 before halving
    // rounds it. A width of 340 gives 13, then 14 / 2 = 7.
    return DialogBaseUnits{(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    // With base units 7 and 16, a size of 50 x 14 becomes 88 x 28, the width rounded up from 87.5.
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4),
                 MulDiv(cy, units.y, 8));
}

gdi::LOGFONT TemplateLogFont(const DialogTemplate& tmpl)
{
    gdi::LOGFONT lf;
    // A negative height stands for the character height without internal leading: 9 points at 96
    // pixels per inch give -12.
    lf.lfHeight = -std::int32_t(std::lround(tmpl.fontPoints * double(gdi::kPixelsPerInch) / 72.0));
    lf.lfWeight = gdi::FW_DONTCARE;
    lf.lfCharSet = gdi::DEFAULT_CHARSET;
    QFont requested;
    requested.setFamily(ToQt(tmpl.fontFace));
    // setPixelSize needs a value above zero, so a tiny or zero point size becomes 1.
    requested.setPixelSize(std::max(1, -lf.lfHeight));
    const std::string face = CutFaceName(QFontInfo(requested).family().toUtf8().toStdString());
    // Copies the bytes of the name without a terminator; the name from CutFaceName has to fit into
    // lfFaceName.
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    return lf;
}

void SetEditReadOnly(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    // The colours come from the application's palette and not from the edit's own, whose Base an
    // earlier call may have replaced. That is how switching back to editable restores the normal
    // background.
    const QPalette standard = QApplication::palette(edit);
    palette.setBrush(QPalette::Base, readOnly ? standard.window() : standard.base());
    edit->setPalette(palette);
}

Qt::WindowFlags DialogWindowFlags(std::uint32_t style)
{
    // CustomizeWindowHint: the hints below are all the title bar gets, none of a
    // platform's defaults.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

std::vector<int> GroupNumbers(std::span<const ControlTemplate> controls)
{
    std::vector<int> groups;
    groups.reserve(controls.size());
    // Controls ahead of the first WS_GROUP are in group 0. Four controls of which the second and
    // fourth have the style get 0, 1, 1, 2.
    int group = 0;
    for (const ControlTemplate& c : controls) {
        if (c.style & WS_GROUP)
            ++group;
        groups.push_back(group);
    }
    return groups;
}

std::vector<BuiltControl> BuildControls(QWidget* dialog, const DialogTemplate& tmpl,
                                        const DialogBaseUnits& units)
{
    std::vector<BuiltControl> built;
    const std::vector<int> groups = GroupNumbers(tmpl.controls);
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& c = tmpl.controls[i];
        const QRect rect = DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy);
        QWidget* w = CreateWidget(dialog, c);
        w->setProperty(kControlIdProperty, c.id);
        w->setProperty(kControlKindProperty, static_cast<int>(c.kind));
        // A widget starts with minimum 0 and a very large maximum, so equal values mean that its
        // size was fixed at creation.
        if (w->minimumSize() == w->maximumSize() && w->minimumWidth() > 0)
            w->move(rect.topLeft());  // a picture static keeps its picture's size
        else
            w->setGeometry(rect);
        w->setFocusPolicy(FocusPolicyOf(c));
        if (c.style & WS_DISABLED)
            w->setEnabled(false);
        // An explicit hide() also keeps the control hidden when the dialog itself is shown.
        if (c.style & WS_HIDDEN)
            w->hide();
        // setTabOrder links two widgets at a time, so each Tab stop is chained to the one before
        // it. Disabled and hidden controls are linked too and have their place once they are
        // enabled or shown.
        if (w->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, w);
            previousTabStop = w;
        }
        // The entry points into tmpl.controls, so those controls must outlive the result.
        built.push_back(BuiltControl{&c, w, groups[i]});
    }
    return built;
}

} // namespace ui
