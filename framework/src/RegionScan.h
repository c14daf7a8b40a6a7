// The scan that turns a picture's pixels into a region, shared by the pictures held as bitmaps
// and those read in place from a resource module.
#pragma once

#include <cstddef>
#include <functional>
#include <windows.h>

namespace vqtr::gdi {
// A band of 32-bit rows as a reader left it: row `top + i` starts at first + i * step.
struct RowBand {
    const DWORD* first = nullptr;
    ptrdiff_t step = 0;
};

// A picture is read a band of rows at a time: a copy of a whole window-sized picture would cost
// more to allocate than to scan.
constexpr int kRegionBandRows = 32;

// Reads the rows [top, top + rows) of a picture (rows at most kRegionBandRows) as 32-bit pixels;
// an empty RowBand when they cannot be read.
using BandReader = std::function<RowBand(int top, int rows)>;

// The region of the pixels that are not key; null on failure (logged), an empty region when
// every pixel is key.
HRGN ScanRegion(SIZE size, COLORREF key, const BandReader& read);
} // namespace vqtr::gdi
