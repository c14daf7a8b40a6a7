#include "Gdi.h"

#include "CString.h"
#include "Module.h"
#include "RegionScan.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace vqtr::gdi {
int ScreenPixelsPerInch() {
    static const int pixels = [] {
        HDC screen = ::GetDC(nullptr);
        int perInch = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen)
            ::ReleaseDC(nullptr, screen);
        return perInch > 0 ? perInch : 96;
    }();
    return pixels;
}

HFONT CreatePointFont(int pointTenths, const char* face, HDC dc, bool bold) {
    int perInch = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : ScreenPixelsPerInch();
    LOGFONTA logFont{};
    logFont.lfHeight = -::MulDiv(pointTenths, perInch, 720);
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (face)
        ::lstrcpynA(logFont.lfFaceName, face, LF_FACESIZE);
    return ::CreateFontIndirectA(&logFont);
}

HBITMAP LoadResourceBitmap(UINT id) {
    return LoadResourceBitmap(AfxGetResourceHandle(), id);
}

void LogMissingBitmap(UINT id) {
    CString text;
    text.Format("VQTRG: bitmap %u not found in the resource module\n", id);
    ::OutputDebugStringA(text);
}

HBITMAP CreateBufferBitmap(int width, int height) {
    // A 32-bit top-down DIB: any device draws into it and copies from it, without asking the
    // display for its format.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width > 0 ? width : 1;
    info.bmiHeader.biHeight = -(height > 0 ? height : 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}
} // namespace vqtr::gdi

void CDC::FillSolidRect(const RECT& rect, COLORREF color) const {
    COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight) const {
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    FillSolidRect(rect.left, rect.top, width - 1, 1, topLeft);
    FillSolidRect(rect.left, rect.top, 1, height - 1, topLeft);
    FillSolidRect(rect.right - 1, rect.top, 1, height, bottomRight);
    FillSolidRect(rect.left, rect.bottom - 1, width, 1, bottomRight);
}

BOOL CDC::TextOut(int x, int y, const char* text, int length) const {
    if (!text)
        return FALSE;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    return ::TextOutA(m_hDC, x, y, text, length);
}

SIZE CDC::GetTextExtent(const char* text, int length) const {
    SIZE size{0, 0};
    if (!text)
        return size;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    return size;
}

CPaintDC::CPaintDC(HWND hwnd) : m_hWnd(hwnd) {
    m_hDC = ::BeginPaint(hwnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    if (m_hDC)
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(HWND hwnd) : CDC(::GetDC(hwnd)), m_hWnd(hwnd) {}

CClientDC::~CClientDC() {
    if (m_hDC)
        ::ReleaseDC(m_hWnd, m_hDC);
}

CWindowDC::CWindowDC(HWND hwnd) : CDC(::GetWindowDC(hwnd)), m_hWnd(hwnd) {}

CWindowDC::~CWindowDC() {
    if (m_hDC)
        ::ReleaseDC(m_hWnd, m_hDC);
}

CCompatibleDC::CCompatibleDC(HDC reference) : CDC(::CreateCompatibleDC(reference)) {}

CCompatibleDC::~CCompatibleDC() {
    if (m_hDC)
        ::DeleteDC(m_hDC);
}

CMemoryDC::CMemoryDC(HDC reference, int width, int height)
    : CCompatibleDC(reference), m_size{width > 0 ? width : 0, height > 0 ? height : 0} {
    m_bitmap.CreateBuffer(m_size.cx, m_size.cy);
    if (m_hDC && m_bitmap.IsValid())
        m_oldBitmap = ::SelectObject(m_hDC, m_bitmap);
}

CMemoryDC::~CMemoryDC() {
    if (m_oldBitmap)
        ::SelectObject(m_hDC, m_oldBitmap);
}

CSelectObject::CSelectObject(HDC dc, HGDIOBJ object)
    : m_dc(dc), m_old(dc && object ? ::SelectObject(dc, object) : nullptr) {}

CSelectObject::~CSelectObject() {
    if (m_old && m_old != HGDI_ERROR)
        ::SelectObject(m_dc, m_old);
}

CSelectPalette::CSelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground, bool realize)
    : m_dc(dc), m_old(dc && palette ? ::SelectPalette(dc, palette, forceBackground) : nullptr) {
    if (m_old && realize)
        ::RealizePalette(dc);
}

CSelectPalette::~CSelectPalette() {
    // The old palette goes back as a background palette, so that restoring never takes the
    // foreground from another window.
    if (m_old)
        ::SelectPalette(m_dc, m_old, TRUE);
}

HDC CKeptSurface::Fit(SIZE size) {
    if (m_dc && m_bitmap.IsValid() && size.cx <= m_size.cx && size.cy <= m_size.cy)
        return *m_dc;
    if (!m_dc)
        m_dc.emplace();
    SIZE grown{std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
    CBitmap bitmap;
    if (m_monochrome)
        bitmap.Attach(::CreateBitmap(grown.cx, grown.cy, 1, 1, nullptr));
    else
        bitmap.CreateBuffer(grown.cx, grown.cy);
    if (!bitmap.IsValid() || !m_dc->GetSafeHdc() || !::SelectObject(*m_dc, bitmap))
        return nullptr;
    m_bitmap = std::move(bitmap);
    m_size = grown;
    return *m_dc;
}

void CKeptSurface::Reset() {
    m_dc.reset();
    m_bitmap.DeleteObject();
    m_size = SIZE{0, 0};
}

namespace {
// One DC for the picture, one monochrome mask, one copy for pictures drawn at another size and
// one for pictures held in other than 32 bits, kept for every transparent draw: the system's own
// transparent copy makes two bitmaps of the picture's size at every call, fresh memory each time,
// which costs more than the copying itself; and a DC made and deleted costs more than the copy of a
// small picture.
class CTransparentDrawer {
public:
    // The picture, of the given size, drawn over destination of target (stretched to it when
    // their sizes differ), its key-coloured pixels left out. Only visible, the part of
    // destination the target shows, is masked and copied.
    BOOL Draw(HDC target, const RECT& destination, const RECT& visible, HBITMAP bitmap, SIZE size,
              COLORREF key) {
        const SIZE drawn{destination.right - destination.left,
                         destination.bottom - destination.top};
        std::lock_guard<std::mutex> hold(m_lock);
        const HDC source = m_source;
        CSelectObject select(source, bitmap);
        HDC picture = source;
        if (drawn.cx != size.cx || drawn.cy != size.cy) {
            // Whole pixels only: a blend of a key pixel and its neighbour would show as a fringe.
            picture = m_stretched.Fit(drawn);
            if (!picture)
                return FALSE;
            ::SetStretchBltMode(picture, COLORONCOLOR);
            if (!::StretchBlt(picture, 0, 0, drawn.cx, drawn.cy, source, 0, 0, size.cx, size.cy,
                              SRCCOPY))
                return FALSE;
        }
        const SIZE part{visible.right - visible.left, visible.bottom - visible.top};
        // Mirrored with the picture's orientation kept, the picture's first column is at the
        // destination's logical right.
        const bool mirrored = (::GetLayout(target) & LAYOUT_RTL) != 0;
        POINT from{mirrored ? destination.right - visible.right : visible.left - destination.left,
                   visible.top - destination.top};
        if (picture == source && !HeldIn32Bits(bitmap)) {
            // Each copy of a picture held otherwise converts its pixels to the target's 32 bits:
            // the part shown is converted once here, and masked and copied twice from there.
            HDC converted = m_converted.Fit(part);
            if (!converted ||
                !::BitBlt(converted, 0, 0, part.cx, part.cy, source, from.x, from.y, SRCCOPY))
                return FALSE;
            picture = converted;
            from = POINT{0, 0};
        }
        HDC mask = m_mask.Fit(part);
        if (!mask)
            return FALSE;
        // Pixels of the picture's background colour become white in a monochrome copy.
        const COLORREF pictureBackground = ::SetBkColor(picture, key);
        BOOL done = ::BitBlt(mask, 0, 0, part.cx, part.cy, picture, from.x, from.y, SRCCOPY);
        ::SetBkColor(picture, pictureBackground);
        // Target ^ picture, kept only where the key was (white mask), ^ picture again: the
        // target under the key, the picture elsewhere.
        const int x = visible.left;
        const int y = visible.top;
        const COLORREF background = ::SetBkColor(target, RGB(255, 255, 255));
        const COLORREF text = ::SetTextColor(target, RGB(0, 0, 0));
        done = done &&
               ::BitBlt(target, x, y, part.cx, part.cy, picture, from.x, from.y, SRCINVERT) &&
               ::BitBlt(target, x, y, part.cx, part.cy, mask, 0, 0, SRCAND) &&
               ::BitBlt(target, x, y, part.cx, part.cy, picture, from.x, from.y, SRCINVERT);
        ::SetTextColor(target, text);
        ::SetBkColor(target, background);
        return done;
    }

private:
    std::mutex m_lock;
    CCompatibleDC m_source;
    CKeptSurface m_mask{true};
    CKeptSurface m_stretched{false};
    CKeptSurface m_converted{false};

    static bool HeldIn32Bits(HBITMAP bitmap) {
        DIBSECTION section{};
        return ::GetObjectA(bitmap, sizeof section, &section) == sizeof section &&
               section.dsBmih.biBitCount == 32;
    }
};

CTransparentDrawer& TransparentDrawer() {
    static CTransparentDrawer drawer;
    return drawer;
}

// The part of destination that dc shows, into visible; false when it shows none of it. A page
// paints all of its pictures for each drawn control over it, each asking for a few pixels of one.
bool VisiblePart(HDC dc, const RECT& destination, RECT& visible) {
    visible = destination;
    RECT clip{};
    const int clipKind = ::GetClipBox(dc, &clip);
    if (clipKind == ERROR)
        return true;
    // A mirrored clip box may be a pixel off the clip itself: a pixel more on each side costs
    // nothing, the target's clip still holds.
    ::InflateRect(&clip, 1, 1);
    return clipKind != NULLREGION && ::IntersectRect(&visible, &destination, &clip);
}
} // namespace

BOOL DrawTransparentBitmap(HDC dc, HBITMAP bitmap, const RECT& destination, COLORREF key) {
    SIZE size = CBitmapHandle(bitmap).GetSize();
    if (!dc || size.cx == 0 || size.cy == 0 || destination.right <= destination.left ||
        destination.bottom <= destination.top)
        return FALSE;
    // A picture the target does not show is done without a DC of its own.
    RECT visible{};
    if (!VisiblePart(dc, destination, visible))
        return TRUE;
    // A picture keeps its orientation in a window laid out right to left: a printer seen from
    // the front, a carrier with its cartridges in their places.
    const DWORD layout = ::GetLayout(dc);
    if (layout & LAYOUT_RTL)
        ::SetLayout(dc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
    BOOL drawn = TransparentDrawer().Draw(dc, destination, visible, bitmap, size, key);
    if (layout & LAYOUT_RTL)
        ::SetLayout(dc, layout);
    return drawn;
}

BOOL DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key) {
    SIZE size = CBitmapHandle(bitmap).GetSize();
    return DrawTransparentBitmap(dc, bitmap, RECT{x, y, x + size.cx, y + size.cy}, key);
}

HRGN CreateRegionFromBitmap(HBITMAP bitmap, COLORREF key) {
    SIZE size = CBitmapHandle(bitmap).GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), size.cx, size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    CCompatibleDC reader;
    std::vector<DWORD> band(static_cast<size_t>(size.cx) * vqtr::gdi::kRegionBandRows);
    return vqtr::gdi::ScanRegion(size, key, [&](int top, int rows) {
        // Rows are counted from the bottom here (a bottom-up request), and come bottom first.
        if (::GetDIBits(reader, bitmap, static_cast<UINT>(size.cy - top - rows),
                        static_cast<UINT>(rows), band.data(), &info, DIB_RGB_COLORS) != rows)
            return vqtr::gdi::RowBand{};
        return vqtr::gdi::RowBand{band.data() + static_cast<ptrdiff_t>(rows - 1) * size.cx,
                                  -size.cx};
    });
}

CPrinterDC::CPrinterDC(const char* printerName)
    : CDC(printerName ? ::CreateDCA(nullptr, printerName, nullptr, nullptr) : nullptr) {}

CPrinterDC::~CPrinterDC() {
    if (m_hDC)
        ::DeleteDC(m_hDC);
}
