#pragma once
// An FT_Stroker, released with its owner.

#include "gdi/FreeTypeLibrary.h"

#include FT_STROKER_H

#include <memory>

namespace gdi {

class FreeTypeStroker {
public:
    // Null when the stroker cannot be made.
    static std::unique_ptr<FreeTypeStroker> Create(const FreeTypeLibrary& library);

    ~FreeTypeStroker();
    FreeTypeStroker(const FreeTypeStroker&) = delete;
    FreeTypeStroker& operator=(const FreeTypeStroker&) = delete;

    FT_Stroker Handle() const { return m_stroker; }

private:
    explicit FreeTypeStroker(FT_Stroker stroker) : m_stroker(stroker) {}
    FT_Stroker m_stroker;
};

} // namespace gdi
