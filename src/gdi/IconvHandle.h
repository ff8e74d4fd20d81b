#pragma once
// An iconv conversion descriptor, closed with its owner.

#include <iconv.h>

#include <memory>

namespace gdi {

class IconvHandle {
public:
    // Null when iconv knows no conversion between the two encodings.
    static std::unique_ptr<IconvHandle> Open(const char* toCode, const char* fromCode);

    ~IconvHandle();
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    iconv_t Handle() const { return m_cd; }

private:
    explicit IconvHandle(iconv_t cd) : m_cd(cd) {}
    iconv_t m_cd;
};

} // namespace gdi
