/*
 * Renders one dialog template to a PNG: InitInstance builds the dialog, grabs its client pixels
 * and passes them to WritePng, which repacks them for libpng. Each path through InitInstance,
 * success included, returns false and leaves its outcome in m_status.
 */
#include "CTemplateShotApp.h"

#include "ui/CDialog.h"
#include "ui/TestView.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Writes the picture as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const ui::TestImage& image, const std::string& path)
{
    std::vector<png_byte> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const gdi::COLORREF colour : image.pixels) {
        // Red is the lowest byte of a COLORREF, so 0x00332211 is appended as 0x11, 0x22, 0x33, the
        // order PNG_FORMAT_RGB expects.
        rgb.push_back(png_byte(colour & 0xFF));
        rgb.push_back(png_byte((colour >> 8) & 0xFF));
        rgb.push_back(png_byte((colour >> 16) & 0xFF));
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = png_uint_32(image.width);
    out.height = png_uint_32(image.height);
    out.format = PNG_FORMAT_RGB;
    // The row stride of 0 tells libpng that rows are packed without padding, as the loop leaves
    // them.
    const bool written = png_image_write_to_file(&out, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&out);
    return written;
}

} // namespace

CTemplateShotApp::CTemplateShotApp(int templateId, std::string outFile)
    : m_templateId(templateId), m_outFile(std::move(outFile))
{
}

bool CTemplateShotApp::InitInstance()
{
    ui::CDialog dialog(m_templateId, nullptr);
    if (!dialog.BeginModal()) {
        std::fprintf(stderr, "template-shot: template %d cannot be built\n", m_templateId);
        m_status = 1;
        return false;
    }
    dialog.ShowModal();
    // The grab has to precede DestroyWindow, while there is still a window to read.
    const ui::TestImage picture = ui::TestView::GrabClient(dialog);
    dialog.DestroyWindow();
    // An empty picture gives status 2 without WritePng being called.
    if (picture.width <= 0 || picture.height <= 0 || !WritePng(picture, m_outFile)) {
        std::fprintf(stderr, "template-shot: cannot write %s\n", m_outFile.c_str());
        m_status = 2;
        return false;
    }
    std::printf("%s: %dx%d\n", m_outFile.c_str(), picture.width, picture.height);
    m_status = 0;
    return false;
}
