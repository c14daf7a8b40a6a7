#include "MemDC.h"

#include <algorithm>
#include <mutex>

namespace {
// In a window laid out right to left the buffer is mirrored as the target is, about its own
// width: it reaches from the target's origin, so that both turn about the same line.
RECT BufferRect(HDC target, RECT rect) {
    if (target && (::GetLayout(target) & LAYOUT_RTL) && rect.left > 0)
        rect.left = 0;
    return rect;
}

// The most the kept buffer holds.
constexpr size_t kKeptBytes = 2 * CMemDC::kBandBytes;

// One buffer kept for painting through: a fresh bitmap for every paint is fresh memory, which
// costs more than most paints. It is lent to one buffer at a time. It grows to the widest and
// the tallest area asked for, up to twice a band: a window's bands and a page's bands are of
// different widths, and each fits into the buffer the other left.
class CKeptBuffer {
public:
    // A buffer of at least size, or null when it is lent already or would grow too large.
    HBITMAP Lend(SIZE size) {
        std::lock_guard<std::mutex> hold(m_lock);
        SIZE wanted{std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
        if (m_lent || size.cx <= 0 || size.cy <= 0 ||
            static_cast<size_t>(wanted.cx) * static_cast<size_t>(wanted.cy) * 4 > kKeptBytes)
            return nullptr;
        if (!m_bitmap.IsValid() || wanted.cx != m_size.cx || wanted.cy != m_size.cy) {
            CBitmap grown;
            if (!grown.CreateBuffer(wanted.cx, wanted.cy))
                return nullptr;
            m_bitmap = std::move(grown);
            m_size = wanted;
        }
        m_lent = true;
        return m_bitmap;
    }
    void Return() {
        std::lock_guard<std::mutex> hold(m_lock);
        m_lent = false;
    }

private:
    std::mutex m_lock;
    CBitmap m_bitmap;
    SIZE m_size{0, 0};
    bool m_lent = false;
};

CKeptBuffer& KeptBuffer() {
    static CKeptBuffer buffer;
    return buffer;
}
} // namespace

CMemDC::CMemDC(HDC target, const RECT& rect) : CMemDC(target, BufferRect(target, rect), 0) {}

CMemDC::CMemDC(HDC target, const RECT& rect, int)
    : CCompatibleDC(target), m_target(target), m_rect(rect) {
    if (!m_hDC)
        return;
    const SIZE size{std::max(0L, rect.right - rect.left), std::max(0L, rect.bottom - rect.top)};
    // A mirrored buffer turns about its bitmap's width: right to left, it is made to measure.
    const bool mirrored = (::GetLayout(target) & LAYOUT_RTL) != 0;
    HBITMAP buffer = mirrored ? nullptr : KeptBuffer().Lend(size);
    m_lent = buffer != nullptr;
    if (!buffer && m_buffer.CreateBuffer(size.cx, size.cy))
        buffer = m_buffer;
    if (!buffer)
        return;
    m_oldBitmap = ::SelectObject(m_hDC, buffer);
    // The kept buffer may be larger: drawing stays within the area, as in a buffer of its size.
    if (m_lent)
        ::IntersectClipRect(m_hDC, 0, 0, size.cx, size.cy);
    if (mirrored)
        ::SetLayout(m_hDC, LAYOUT_RTL);
    // Drawing uses the target's coordinates; the buffer starts at the rect's corner.
    ::SetViewportOrgEx(m_hDC, -rect.left, -rect.top, nullptr);
    // On a palette display the copy keeps its colours only with the target's palette.
    auto palette = static_cast<HPALETTE>(::GetCurrentObject(target, OBJ_PAL));
    if (palette && palette != ::GetStockObject(DEFAULT_PALETTE)) {
        m_oldPalette = ::SelectPalette(m_hDC, palette, FALSE);
        ::RealizePalette(m_hDC);
    }
}

CMemDC::~CMemDC() {
    if (!m_hDC || !m_oldBitmap)
        return;
    CopyToTarget();
    if (m_oldPalette)
        ::SelectPalette(m_hDC, m_oldPalette, FALSE);
    ::SelectObject(m_hDC, m_oldBitmap);
    if (m_lent)
        KeptBuffer().Return();
}

void CMemDC::CopyToTarget() const {
    // The area may be smaller than the buffer: the last band of an area painted in bands.
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    if (!m_target || width <= 0 || height <= 0)
        return;
    ::SetViewportOrgEx(m_hDC, 0, 0, nullptr);
    // A mirrored buffer holds its pixels as the target shows them: they go over unturned.
    const DWORD mirrored = ::GetLayout(m_hDC) & LAYOUT_RTL;
    if (mirrored)
        ::SetLayout(m_hDC, 0);
    ::BitBlt(m_target, m_rect.left, m_rect.top, width, height, m_hDC, 0, 0,
             SRCCOPY | (mirrored ? NOMIRRORBITMAP : 0));
    if (mirrored)
        ::SetLayout(m_hDC, LAYOUT_RTL);
}

void CMemDC::CopyAndMoveTo(const RECT& rect) {
    CopyToTarget();
    m_rect = rect;
    ::SetViewportOrgEx(m_hDC, -rect.left, -rect.top, nullptr);
}

void CMemDC::PaintInBands(HDC target, const RECT& rect, const std::function<void(HDC)>& paint) {
    const RECT area = BufferRect(target, rect);
    const LONG width = area.right - area.left;
    if (width <= 0 || area.bottom <= area.top)
        return;
    const LONG rowsPerBand =
        std::max<LONG>(1, static_cast<LONG>(kBandBytes / (static_cast<size_t>(width) * 4)));
    RECT band{area.left, area.top, area.right, std::min(area.bottom, area.top + rowsPerBand)};
    CMemDC buffer(target, band, 0);
    if (!buffer.GetSafeHdc())
        return;
    for (;;) {
        // Each band gets the buffer's settings as the first did: what a paint selects or clips
        // is undone before the next band.
        int saved = ::SaveDC(buffer);
        paint(buffer);
        ::RestoreDC(buffer, saved);
        if (band.bottom >= area.bottom)
            return; // the last band is copied as the buffer goes
        band.top = band.bottom;
        band.bottom = std::min(area.bottom, band.top + rowsPerBand);
        buffer.CopyAndMoveTo(band);
    }
}
