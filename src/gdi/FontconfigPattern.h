#pragma once
// An FcPattern, destroyed with its owner.

#include <fontconfig/fontconfig.h>

namespace gdi {

class FontconfigPattern {
public:
    // Takes ownership of pattern (may be null).
    explicit FontconfigPattern(FcPattern* pattern = nullptr) : m_pattern(pattern) {}
    ~FontconfigPattern();
    FontconfigPattern(const FontconfigPattern&) = delete;
    FontconfigPattern& operator=(const FontconfigPattern&) = delete;

    FcPattern* Get() const { return m_pattern; }
    explicit operator bool() const { return m_pattern != nullptr; }

private:
    FcPattern* m_pattern;
};

} // namespace gdi
