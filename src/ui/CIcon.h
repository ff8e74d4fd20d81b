#pragma once
// An icon resource: its 32 x 32 and 16 x 16 pictures. Icons are loaded once and live until
// the program ends, so an HICON never dangles.

#include "ui/FrameworkTypes.h"

#include <QIcon>
#include <QPixmap>

namespace ui {

class CIcon {
public:
    // The icon resource id; null when the resources have neither size of it.
    static HICON Load(int id);

    int Id() const { return m_id; }
    const QIcon& Icon() const { return m_icon; }
    // The picture at size x size pixels (scaled when the resource lacks that size).
    QPixmap Pixmap(int size) const;

    CIcon(int id, QPixmap big, QPixmap small);

private:
    int m_id;
    QPixmap m_big;
    QPixmap m_small;
    QIcon m_icon;
};

// Loads an icon resource.
inline HICON LoadIcon(int id) { return CIcon::Load(id); }

} // namespace ui
