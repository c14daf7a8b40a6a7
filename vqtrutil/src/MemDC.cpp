#include "MemDC.h"

#include <algorithm>

namespace {
// In a window laid out right to left the buffer is mirrored as the target is, about its own
// width: it reaches from the target's origin, so that both turn about the same line.
RECT BufferRect(HDC target, RECT rect) {
    if (target && (::GetLayout(target) & LAYOUT_RTL) && rect.left > 0)
        rect.left = 0;
    return rect;
}
} // namespace

CMemDC::CMemDC(HDC target, const RECT& rect) : CMemDC(target, BufferRect(target, rect), 0) {}

CMemDC::CMemDC(HDC target, const RECT& rect, int)
    : CMemoryDC(target, rect.right - rect.left, rect.bottom - rect.top), m_target(target),
      m_rect(rect) {
    if (!m_hDC)
        return;
    if (::GetLayout(target) & LAYOUT_RTL)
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
    if (!m_hDC)
        return;
    CopyToTarget();
    if (m_oldPalette)
        ::SelectPalette(m_hDC, m_oldPalette, FALSE);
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
