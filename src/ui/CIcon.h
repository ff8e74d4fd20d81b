#pragma once
// An icon resource: its 32 x 32 and 16 x 16 pictures, as the back end shows them. Icons
// are loaded once and live until the program ends, so an HICON never dangles.

#include "ui/FrameworkTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

// A picture as pixels: rows top first, each pixel 0xAARRGGBB with straight alpha.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

class CIcon {
public:
    // The back end's pictures of the icon, deleted by the back end.
    struct Pictures;
    struct PicturesDeleter {
        void operator()(Pictures* pictures) const;
    };
    using PicturesPtr = std::unique_ptr<Pictures, PicturesDeleter>;

    // The icon resource id; null when the resources have neither size of it.
    static HICON Load(int id);

    int Id() const { return m_id; }
    const Pictures& GetPictures() const { return *m_pictures; }
    // The picture at size x size pixels (scaled when the resource lacks that size).
    IconImage Image(int size) const;

    CIcon(int id, PicturesPtr pictures);
    CIcon(const CIcon&) = delete;
    CIcon& operator=(const CIcon&) = delete;

private:
    // The back end's pictures from the XPM text of each size (either may be null); null
    // when neither can be read.
    static PicturesPtr MakePictures(const char* const* bigXpm,
                                                  const char* const* smallXpm);

    int m_id;
    PicturesPtr m_pictures;
};

// Loads an icon resource.
inline HICON LoadIcon(int id) { return CIcon::Load(id); }

} // namespace ui
