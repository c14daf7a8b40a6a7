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

// One buffer kept for painting through, selected into a DC of its own: a fresh bitmap for every
// paint is fresh memory, and a fresh DC is a DC's whole setting up, each costing more than most
// paints. It is lent to one buffer at a time. It grows to the widest and the tallest area asked
// for, up to twice a band: a window's bands and a page's bands are of different widths, and each
// fits into the buffer the other left.
class CKeptBuffer {
public:
    // The DC with a buffer of at least size, its setting saved as savedState; null when it is
    // lent already or would grow too large.
    HDC Lend(SIZE size, int& savedState) {
        std::lock_guard<std::mutex> hold(m_lock);
        const SIZE kept = m_surface.GetSize();
        const SIZE wanted{std::max(size.cx, kept.cx), std::max(size.cy, kept.cy)};
        if (m_lent || size.cx <= 0 || size.cy <= 0 ||
            static_cast<size_t>(wanted.cx) * static_cast<size_t>(wanted.cy) * 4 > kKeptBytes)
            return nullptr;
        HDC dc = m_surface.Fit(size);
        savedState = dc ? ::SaveDC(dc) : 0;
        if (!savedState)
            return nullptr;
        m_lent = true;
        return dc;
    }
    // Whatever the borrower set or selected goes with the saved setting. A setting that cannot
    // be restored (a borrower restored past it) goes with its DC: the next borrower gets a
    // fresh one.
    void Return(HDC dc, int savedState) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_lent = false;
        if (!::RestoreDC(dc, savedState))
            m_surface.Reset();
    }

private:
    std::mutex m_lock;
    CKeptSurface m_surface{false};
    bool m_lent = false;
};

CKeptBuffer& KeptBuffer() {
    static CKeptBuffer buffer;
    return buffer;
}
} // namespace

CMemDC::CMemDC(HDC target, const RECT& rect) : CMemDC(target, BufferRect(target, rect), 0) {}

CMemDC::CMemDC(HDC target, const RECT& rect, int) : m_target(target), m_rect(rect) {
    const SIZE size{std::max(0L, rect.right - rect.left), std::max(0L, rect.bottom - rect.top)};
    // A mirrored buffer turns about its bitmap's width: right to left, it is made to measure.
    const bool mirrored = (::GetLayout(target) & LAYOUT_RTL) != 0;
    if (!mirrored)
        m_hDC = KeptBuffer().Lend(size, m_lentState);
    if (m_hDC) {
        // The kept buffer may be larger: drawing stays within the area, as in a buffer of its
        // size.
        ::IntersectClipRect(m_hDC, 0, 0, size.cx, size.cy);
    } else {
        m_ownDC.emplace(target);
        if (!m_ownDC->GetSafeHdc() || !m_buffer.CreateBuffer(size.cx, size.cy))
            return;
        m_hDC = *m_ownDC;
        m_oldBitmap = ::SelectObject(m_hDC, m_buffer);
        if (mirrored)
            ::SetLayout(m_hDC, LAYOUT_RTL);
    }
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
    if (m_lentState) {
        KeptBuffer().Return(m_hDC, m_lentState);
        return;
    }
    if (m_oldPalette)
        ::SelectPalette(m_hDC, m_oldPalette, FALSE);
    ::SelectObject(m_hDC, m_oldBitmap);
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
