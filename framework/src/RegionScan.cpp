/*
 * Builds a GDI region that covers every pixel whose colour is not a key colour, reading the
 * picture one band of rows at a time through a caller's reader. ScanRegion splits each row into
 * runs of non-key pixels and hands each run to RegionBuilder as a one-pixel-high rectangle. The
 * builder turns every 2000 rectangles into a region with ExtCreateRegion and ORs it into its
 * result. A failure in any batch marks the whole build failed, so Finish returns null.
 */
#include "RegionScan.h"

#include "Gdi.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Rectangles gathered for one ExtCreateRegion call; batches keep each call's data small, as
// some systems refuse very large region data.
class RegionBuilder {
public:
    RegionBuilder() { m_rects.reserve(kBatch); }

    void Add(int left, int top, int right) {
        m_rects.push_back(RECT{left, top, right, top + 1});
        if (m_rects.size() == kBatch)
            Flush();
    }

    // This must be asked before Finish, because Finish detaches the result and IsEmpty would then
    // no longer see it.
    bool IsEmpty() const { return m_rects.empty() && !m_result.IsValid() && !m_failed; }

    // The region, or null when GDI refused a part.
    HRGN Finish() {
        Flush();
        return m_failed ? nullptr : m_result.Detach();
    }

private:
    static constexpr size_t kBatch = 2000;

    void Flush() {
        if (m_rects.empty() || m_failed)
            return;
        std::vector<char> data(sizeof(RGNDATAHEADER) + m_rects.size() * sizeof(RECT));
        auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
        header->dwSize = sizeof(RGNDATAHEADER);
        header->iType = RDH_RECTANGLES;
        header->nCount = static_cast<DWORD>(m_rects.size());
        header->nRgnSize = static_cast<DWORD>(m_rects.size() * sizeof(RECT));
        // Rectangles arrive in row order, so the first one's top and the last one's bottom bound
        // every rectangle in the batch.
        header->rcBound = RECT{0, m_rects.front().top, 0, m_rects.back().bottom};
        for (const RECT& rect : m_rects) {
            header->rcBound.left =
                rect.left < header->rcBound.left ? rect.left : header->rcBound.left;
            header->rcBound.right =
                rect.right > header->rcBound.right ? rect.right : header->rcBound.right;
        }
        std::memcpy(data.data() + sizeof(RGNDATAHEADER), m_rects.data(),
                    m_rects.size() * sizeof(RECT));
        m_rects.clear();
        CRgn part;
        part.Attach(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                      reinterpret_cast<const RGNDATA*>(data.data())));
        if (!part.IsValid()) {
            // Once set, later batches are skipped, and Finish returns null even if an earlier part
            // was built.
            m_failed = true;
            return;
        }
        if (!m_result.IsValid())
            m_result = std::move(part);
        else if (m_result.CombineRgn(m_result, part, RGN_OR) == ERROR)
            m_failed = true;
    }

    std::vector<RECT> m_rects;
    CRgn m_result;
    bool m_failed = false;
};
} // namespace

namespace vqtr::gdi {
HRGN ScanRegion(SIZE size, COLORREF key, const BandReader& read) {
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    // Pixels are read as 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    const DWORD keyPixel =
        (static_cast<DWORD>(GetRValue(key)) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    RegionBuilder builder;
    for (int top = 0; top < size.cy; top += kRegionBandRows) {
        // The last band may be shorter: with 70 rows, the bands hold 32, 32 and 6 rows.
        int rows = static_cast<int>(std::min<LONG>(kRegionBandRows, size.cy - top));
        RowBand rowsRead = read(top, rows);
        if (!rowsRead.first) {
            ::OutputDebugStringA("VQTRG: bitmap pixels unreadable for a region\n");
            return nullptr;
        }
        for (int y = top; y < top + rows; ++y) {
            const DWORD* row = rowsRead.first + (y - top) * rowsRead.step;
            int x = 0;
            // For example, for a row of key, key, A, B, key, C with width 6: the key pixels are
            // skipped to x=2, the run gives Add(2,y,4), then x moves to 5 and the next run gives
            // Add(5,y,6).
            while (x < size.cx) {
                while (x < size.cx && (row[x] & 0x00FFFFFF) == keyPixel)
                    ++x;
                int start = x;
                while (x < size.cx && (row[x] & 0x00FFFFFF) != keyPixel)
                    ++x;
                if (x > start)
                    builder.Add(start, y, x);
            }
        }
    }
    // Taken before Finish, which detaches the builder's result.
    bool empty = builder.IsEmpty();
    HRGN region = builder.Finish();
    if (empty)
        return ::CreateRectRgn(0, 0, 0, 0); // all key colour: an empty region, not a failure
    if (!region)
        ::OutputDebugStringA("VQTRG: region from bitmap could not be built\n");
    return region;
}
} // namespace vqtr::gdi
