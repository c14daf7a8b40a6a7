#include "ResourceDib.h"

#include "CString.h"
#include "Gdi.h"
#include "Module.h"
#include "RegionScan.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {
void LogUnusable(UINT id, const char* why) {
    CString text;
    text.Format("VQTRG: picture %u of the resource module %s\n", id, why);
    ::OutputDebugStringA(text);
}

// The bytes of a DIB's pixels: its rows, each padded to whole DWORDs.
size_t PixelBytes(const BITMAPINFOHEADER& header) {
    const size_t stride = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    return stride * static_cast<size_t>(height);
}

// Bytes from the start of a packed DIB to its pixels, when the header describes a picture that
// can be drawn uncompressed and fits in `size` bytes; 0 otherwise.
size_t PixelOffset(const BITMAPINFOHEADER& header, size_t size) {
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > size || header.biWidth <= 0 ||
        header.biHeight == 0 || header.biPlanes != 1)
        return 0;
    const WORD bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return 0;
    size_t colours = header.biClrUsed;
    if (colours == 0 && bits <= 8)
        colours = size_t{1} << bits;
    size_t tableBytes = colours * sizeof(RGBQUAD);
    if (header.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32))
        tableBytes += header.biSize == sizeof(BITMAPINFOHEADER) ? 3 * sizeof(DWORD) : 0;
    else if (header.biCompression != BI_RGB)
        return 0;
    const size_t offset = header.biSize + tableBytes;
    if (offset > size || PixelBytes(header) > size - offset)
        return 0;
    return offset;
}

// The packed DIB of picture `id` of module, in place: its header and its pixels. Null when the
// module lacks the picture, or holds it in a form that cannot be drawn or copied as it stands
// (and then why, for the log).
struct PackedDib {
    const BITMAPINFO* info = nullptr;
    const BYTE* bits = nullptr;
    const char* unusable = nullptr;
};

PackedDib FindPackedDib(HINSTANCE module, UINT id) {
    PackedDib dib;
    HRSRC found = module ? ::FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return dib;
    const size_t size = ::SizeofResource(module, found);
    if (size < sizeof(BITMAPINFOHEADER)) {
        dib.unusable = "is too short for a picture";
        return dib;
    }
    const auto* info = static_cast<const BITMAPINFO*>(data);
    const size_t offset = PixelOffset(info->bmiHeader, size);
    if (offset == 0) {
        dib.unusable = "is compressed, truncated or of an unknown form";
        return dib;
    }
    dib.info = info;
    dib.bits = static_cast<const BYTE*>(data) + offset;
    return dib;
}
} // namespace

CResourceDib::~CResourceDib() {
    Release();
}

bool CResourceDib::Load(UINT id) {
    return Load(AfxGetResourceHandle(), id);
}

bool CResourceDib::Load(HINSTANCE module, UINT id) {
    Release();
    const PackedDib dib = FindPackedDib(module, id);
    if (!dib.info) {
        if (dib.unusable)
            LogUnusable(id, dib.unusable);
        else
            vqtr::gdi::LogMissingBitmap(id);
        return false;
    }
    // The pixels are the module's own pages: it stays loaded while they are named here.
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              reinterpret_cast<LPCSTR>(dib.info), &m_pinned)) {
        LogUnusable(id, "is not in a loaded module");
        return false;
    }
    m_info = dib.info;
    m_bits = dib.bits;
    return true;
}

HBITMAP vqtr::gdi::LoadResourceBitmap(HINSTANCE module, UINT id) {
    // Pictures stay device-independent: a device bitmap is converted to the display's format
    // on loading and on every selection, which costs far more than drawing from a DIB.
    const PackedDib dib = FindPackedDib(module, id);
    if (!dib.info && !dib.unusable) {
        // Absent: the loader would only look for it again.
        LogMissingBitmap(id);
        return nullptr;
    }
    if (dib.info) {
        // A copy of the module's pixels as they stand; the system's loader makes and deletes a
        // device context or two for each picture, which costs more than the copy.
        void* bits = nullptr;
        HBITMAP bitmap = ::CreateDIBSection(nullptr, dib.info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap && bits) {
            std::memcpy(bits, dib.bits, PixelBytes(dib.info->bmiHeader));
            return bitmap;
        }
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    // The loader still takes what cannot be copied as it stands: compressed pictures.
    HBITMAP bitmap = static_cast<HBITMAP>(
        ::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        LogMissingBitmap(id);
    return bitmap;
}

void CResourceDib::Release() {
    m_info = nullptr;
    m_bits = nullptr;
    if (m_pinned)
        ::FreeLibrary(std::exchange(m_pinned, nullptr));
}

SIZE CResourceDib::GetSize() const {
    if (!m_info)
        return SIZE{0, 0};
    const LONG height = m_info->bmiHeader.biHeight;
    return SIZE{m_info->bmiHeader.biWidth, height < 0 ? -height : height};
}

void CResourceDib::Draw(HDC dc, int x, int y, const RECT& source) const {
    if (!m_info || !dc)
        return;
    const SIZE size = GetSize();
    RECT part{};
    const RECT whole{0, 0, size.cx, size.cy};
    if (!::IntersectRect(&part, &source, &whole))
        return;
    x += part.left - source.left;
    y += part.top - source.top;
    // The source's rows are counted from the picture's bottom, whichever row comes first in
    // memory.
    const int sourceY = size.cy - part.bottom;
    ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(part.right - part.left),
                        static_cast<DWORD>(part.bottom - part.top), part.left, sourceY, 0,
                        static_cast<UINT>(size.cy), m_bits, m_info, DIB_RGB_COLORS);
}

namespace {
// What a region made from a picture was made from: the picture's place in its module, the module
// as it was linked, the picture's header, a sample of its pixels and the key colour.
struct RegionSource {
    const BYTE* module = nullptr;
    DWORD moduleStamp = 0;
    DWORD moduleSize = 0;
    const BITMAPINFO* info = nullptr;
    BITMAPINFOHEADER header{};
    DWORD sample = 0;
    COLORREF key = 0;

    bool operator==(const RegionSource& other) const {
        return module == other.module && moduleStamp == other.moduleStamp &&
               moduleSize == other.moduleSize && info == other.info &&
               std::memcmp(&header, &other.header, sizeof header) == 0 && sample == other.sample &&
               key == other.key;
    }
};

// The last region made from a picture, kept as its rectangles: a window's shape is asked for
// every time the window opens, and scanning a window-sized picture costs milliseconds.
class CRegionCache {
public:
    HRGN Find(const RegionSource& source) {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_data.empty() || !(source == m_source))
            return nullptr;
        return ::ExtCreateRegion(nullptr, static_cast<DWORD>(m_data.size()),
                                 reinterpret_cast<const RGNDATA*>(m_data.data()));
    }
    void Keep(const RegionSource& source, HRGN region) {
        std::vector<BYTE> data = CRgnHandle(region).GetRegionData();
        if (data.empty())
            return;
        std::lock_guard<std::mutex> hold(m_lock);
        m_source = source;
        m_data = std::move(data);
    }

private:
    std::mutex m_lock;
    RegionSource m_source;
    std::vector<BYTE> m_data;
};

CRegionCache& RegionCache() {
    static CRegionCache cache;
    return cache;
}

RegionSource SourceOf(HMODULE pinned, const BITMAPINFO* info, const BYTE* bits, COLORREF key) {
    RegionSource source;
    const auto* module = reinterpret_cast<const BYTE*>(pinned);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(module + dos->e_lfanew);
    source.module = module;
    source.moduleStamp = nt->FileHeader.TimeDateStamp;
    source.moduleSize = nt->OptionalHeader.SizeOfImage;
    source.info = info;
    source.header = info->bmiHeader;
    // A few hundred pixel bytes spread over the picture tell two pictures of one place apart.
    const size_t bytes = PixelBytes(info->bmiHeader);
    const size_t step = std::max<size_t>(1, bytes / 509);
    for (size_t at = 0; at < bytes; at += step)
        source.sample = source.sample * 31 + bits[at];
    source.key = key;
    return source;
}
} // namespace

HRGN CreateRegionFromDib(const CResourceDib& picture, COLORREF key) {
    const SIZE size = picture.GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const RegionSource source = SourceOf(picture.m_pinned, picture.m_info, picture.m_bits, key);
    if (HRGN kept = RegionCache().Find(source))
        return kept;
    // Each band is drawn into a 32-bit top-down buffer and read there, whatever the picture's
    // own format.
    CMemoryDC band(nullptr, size.cx, vqtr::gdi::kRegionBandRows);
    DIBSECTION section{};
    if (!band.GetSafeHdc() ||
        ::GetObjectA(band.GetBitmap(), sizeof section, &section) != sizeof section ||
        !section.dsBm.bmBits)
        return nullptr;
    const auto* pixels = static_cast<const DWORD*>(section.dsBm.bmBits);
    HRGN region = vqtr::gdi::ScanRegion(size, key, [&](int top, int rows) {
        picture.Draw(band, 0, 0, RECT{0, top, size.cx, top + rows});
        ::GdiFlush();
        return vqtr::gdi::RowBand{pixels, size.cx};
    });
    if (region)
        RegionCache().Keep(source, region);
    return region;
}
