/*
 * Ties an iconv descriptor to an object's lifetime.
 */
#include "gdi/IconvHandle.h"

namespace gdi {

std::unique_ptr<IconvHandle> IconvHandle::Open(const char* toCode, const char* fromCode)
{
    iconv_t cd = iconv_open(toCode, fromCode);
    // iconv_open reports failure as -1, not null, so the destructor never sees a failed
    // descriptor.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return std::unique_ptr<IconvHandle>(new IconvHandle(cd));
}

IconvHandle::~IconvHandle()
{
    iconv_close(m_cd);
}

} // namespace gdi
