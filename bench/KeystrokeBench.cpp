// A keystroke in the preview text field until the preview has been painted, beside the
// preview paint's own cost: the glyph renderer drawing the same settings into a surface
// the size of the preview. The main dialog runs for real (settings file, palette, font),
// on the platform QT_QPA_PLATFORM names (offscreen unless set).
#include "app/CFontSheetDlg.h"

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "res/Resources.h"
#include "sheet/GlyphRenderer.h"
#include "ui/CWnd.h"
#include "ui/ResourceTable.h"
#include "ui/qt/QtWindow.h"

#include "support/HeadlessPlatform.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The main dialog started in a scratch directory whose Letterkiln.ini names the shipped
// palette and DejaVu Sans at the given pixel size, with shadow 2 and outline 2.
class DialogSession {
public:
    explicit DialogSession(int pixels)
    {
        char pattern[] = "/tmp/letterkiln-keybench.XXXXXX";
        if (!::mkdtemp(pattern))
            return;
        m_dir = pattern;
        m_previousDir = std::filesystem::current_path();
        std::ofstream(m_dir / "Letterkiln.ini")
            << "[RESOURCES]\n"
            << "PALETTEFILE=" LK_SOURCE_DIR "/res/palettes/letterkiln.raw\n"
            << "SCOLOR=8\nOCOLOR=4\nFGCOLOR=15\nBGCOLOR=0\n"
            << "USESHADOW=1\nUSEOUTLINE=1\nSHADOWSIZE=2\nOUTLINESIZE=2\n"
            << "FACENAME=DejaVu Sans\nWIDTH=0\nHEIGHT=" << -pixels << "\nWEIGHT=400\n";
        std::filesystem::current_path(m_dir);
        dialog = std::make_unique<CFontSheetDlg>();
        if (!dialog->BeginModal())
            return;
        dialog->ShowModal();
        // On a real display a window paints only once the server has exposed it.
        if (!QTest::qWaitForWindowExposed(ui::WidgetOf(dialog.get())))
            return;
        ui::CWnd* text = dialog->GetDlgItem(res::IDC_PREVIEW_TEXT);
        ui::CWnd* preview = dialog->GetDlgItem(res::IDC_PREVIEW);
        edit = text ? ui::WidgetOf(text) : nullptr;
        previewWidget = preview ? ui::WidgetOf(preview) : nullptr;
        if (!edit || !previewWidget || !dialog->m_pLogFont)
            return;
        paints.Watch(previewWidget);
        edit->setFocus(Qt::OtherFocusReason);
        edit->activateWindow();
        QApplication::processEvents();
        preview->GetClientRect(&client);
        ok = client.Width() > 0 && client.Height() > 0;
    }

    ~DialogSession()
    {
        if (dialog)
            dialog->DestroyWindow();
        dialog.reset();
        if (!m_previousDir.empty())
            std::filesystem::current_path(m_previousDir);
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

    std::unique_ptr<CFontSheetDlg> dialog;
    QWidget* edit = nullptr;
    QWidget* previewWidget = nullptr;
    PaintCounter paints;
    ui::CRect client;
    bool ok = false;

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_previousDir;
};

// One keystroke per iteration, typing a letter and deleting it in turn, timed from the
// key press to the end of the preview's paint. The edit's own repaint, which the event
// loop does afterwards, runs untimed between iterations.
void BM_PreviewKeystroke(benchmark::State& state)
{
    DialogSession session(int(state.range(0)));
    if (!session.ok) {
        state.SkipWithError("the main dialog did not start with a font and a preview");
        return;
    }
    bool type = true;
    for (auto _ : state) {
        const int before = session.paints.count;
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(session.edit, type ? Qt::Key_X : Qt::Key_Backspace);
        const auto end = std::chrono::steady_clock::now();
        if (session.paints.count != before + 1) {
            state.SkipWithError("a keystroke did not paint the preview exactly once");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        type = !type;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewKeystroke)->ArgName("px")->Arg(16)->Arg(48)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The preview's repaint alone, as the keystroke's handler asks for it but with nothing
// else of the window waiting to be painted: the paint context, the renderer, the copy to
// the window and its flush to the display. What a keystroke costs beyond it is the key's
// handling, the exchange and the edit's own repaint, which the same flush paints.
void BM_PreviewRepaint(benchmark::State& state)
{
    DialogSession session(int(state.range(0)));
    if (!session.ok) {
        state.SkipWithError("the main dialog did not start with a font and a preview");
        return;
    }
    for (auto _ : state) {
        const int before = session.paints.count;
        const auto start = std::chrono::steady_clock::now();
        session.previewWidget->repaint();
        const auto end = std::chrono::steady_clock::now();
        if (session.paints.count != before + 1) {
            state.SkipWithError("the repaint did not paint the preview exactly once");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewRepaint)->ArgName("px")->Arg(16)->Arg(48)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The preview paint's own cost: the renderer on the dialog's settings and the preview's
// size, the text changing as the keystrokes change it.
void BM_PreviewRender(benchmark::State& state)
{
    DialogSession session(int(state.range(0)));
    if (!session.ok) {
        state.SkipWithError("the main dialog did not start with a font and a preview");
        return;
    }
    CFontSheetDlg& settings = *session.dialog;
    const std::string text = settings.m_strPreviewText;
    auto surface = gdi::Surface::Create(session.client.Width(), session.client.Height());
    bool typed = false;
    for (auto _ : state) {
        settings.m_strPreviewText = typed ? text + "x" : text;
        gdi::DeviceContext dc(*surface);
        RenderGlyphs(dc, settings, surface->Bounds(), RenderMode::Preview);
        benchmark::DoNotOptimize(surface->Bits());
        typed = !typed;
    }
    settings.m_strPreviewText = text;
}
BENCHMARK(BM_PreviewRender)->ArgName("px")->Arg(16)->Arg(48)->Unit(benchmark::kMicrosecond);

// The floor of a keystroke: Qt alone, a line edit and a preview widget that repaints at
// once on every change of the text and keeps its glyphs. The glyphs of DejaVu Sans
// (filled and stroked with a pen of 2, monochrome) are rendered once; each paint fills an
// image of the preview's size, draws shadow 2, character and outline of every character
// from the kept glyphs and draws the image into the widget.
class BarePreview : public QWidget {
public:
    BarePreview(QLineEdit& edit, int pixels, QSize size) : m_edit(edit)
    {
        setFixedSize(size);
        gdi::LOGFONT lf = ChosenFontDescription("DejaVu Sans", 12, false, false);
        lf.lfHeight = -pixels;
        m_font = gdi::Font::Create(lf);
        for (int c = 0; c < 256; ++c) {
            m_font->Glyph(std::uint8_t(c));
            m_font->Outline(std::uint8_t(c), 2);
        }
        m_image = QImage(size, QImage::Format_RGB32);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        m_image.fill(0xFF000000u);
        const QByteArray text = m_edit.text().toLatin1();
        const auto& widths = m_font->AdvanceWidths();
        const int cell = *std::max_element(widths.begin(), widths.end());
        int x = (m_image.width() - int(text.size()) * cell) / 2;
        const int y = (m_image.height() - m_font->Metrics().tmHeight) / 2;
        for (char ch : text) {
            const auto c = std::uint8_t(ch);
            const int dx = (cell - widths[c]) / 2;
            Blit(m_font->Glyph(c), x + dx + 2, y + 2, 0xFF555555u);
            Blit(m_font->Glyph(c), x + dx, y, 0xFFFFFFFFu);
            Blit(m_font->Outline(c, 2), x + dx, y, 0xFFAA0000u);
            x += cell + 2;
        }
        QPainter(this).drawImage(0, 0, m_image);
    }

private:
    void Blit(const gdi::GlyphImage& g, int x, int y, QRgb colour)
    {
        for (int row = 0; row < g.height; ++row) {
            const int py = y + g.top + row;
            if (py < 0 || py >= m_image.height())
                continue;
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(py));
            const std::uint8_t* cov = g.coverage.data() + std::size_t(row) * std::size_t(g.width);
            for (int col = 0; col < g.width; ++col) {
                const int px = x + g.left + col;
                if (cov[col] && px >= 0 && px < m_image.width())
                    line[px] = colour;
            }
        }
    }

    QLineEdit& m_edit;
    std::unique_ptr<gdi::Font> m_font;
    QImage m_image;
};

void BM_BareKeystroke(benchmark::State& state)
{
    // The preview's size as the main dialog lays it out.
    DialogSession session(int(state.range(0)));
    if (!session.ok) {
        state.SkipWithError("the main dialog did not start with a font and a preview");
        return;
    }
    const QSize size(session.client.Width(), session.client.Height());
    const QString text = QString::fromLatin1(session.dialog->m_strPreviewText.c_str());
    session.dialog->DestroyWindow();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(text);
    layout->addWidget(edit);
    auto* preview = new BarePreview(*edit, int(state.range(0)), size);
    layout->addWidget(preview);
    QObject::connect(edit, &QLineEdit::textChanged, preview, [preview] { preview->repaint(); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the bare window was not exposed");
        return;
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->activateWindow();
    QApplication::processEvents();
    bool type = true;
    for (auto _ : state) {
        const int before = preview->paints;
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(edit, type ? Qt::Key_X : Qt::Key_Backspace);
        const auto end = std::chrono::steady_clock::now();
        if (preview->paints != before + 1) {
            state.SkipWithError("a keystroke did not paint the bare preview exactly once");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        type = !type;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareKeystroke)->ArgName("px")->Arg(16)->Arg(48)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatformUnlessSet();
    QApplication application(argc, argv);
    ui::RegisterResources(res::ProgramResources());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
