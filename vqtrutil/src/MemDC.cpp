#include "MemDC.h"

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
    SIZE size = GetSize();
    if (m_target && size.cx > 0 && size.cy > 0) {
        ::SetViewportOrgEx(m_hDC, 0, 0, nullptr);
        // A mirrored buffer holds its pixels as the target shows them: they go over unturned.
        const DWORD mirrored = ::GetLayout(m_hDC) & LAYOUT_RTL;
        if (mirrored)
            ::SetLayout(m_hDC, 0);
        ::BitBlt(m_target, m_rect.left, m_rect.top, size.cx, size.cy, m_hDC, 0, 0,
                 SRCCOPY | (mirrored ? NOMIRRORBITMAP : 0));
    }
    if (m_oldPalette)
        ::SelectPalette(m_hDC, m_oldPalette, FALSE);
}
