// A device-independent picture read in place from a loaded resource module. Nothing is copied:
// the picture is drawn straight from the module's mapped pages, which the system shares with
// every other user of the file. A window-sized background held as a bitmap costs its size in
// private memory and a full copy on every load; this costs neither.
#pragma once

#include "FrameworkApi.h"

#include <windows.h>

class VQTRG_API CResourceDib {
public:
    CResourceDib() = default;
    ~CResourceDib();
    CResourceDib(const CResourceDib&) = delete;
    CResourceDib& operator=(const CResourceDib&) = delete;

    // The picture of the current resource module; false (logged) when the module lacks it or
    // holds a picture in a form that cannot be drawn in place. The module stays loaded while
    // this names its picture.
    bool Load(UINT id);
    bool Load(HINSTANCE module, UINT id);
    void Release();

    bool IsValid() const { return m_info != nullptr; }
    // Width and height in pixels; 0 x 0 without a picture.
    SIZE GetSize() const;
    // Copies the part `source` of the picture (rows counted from the top) to (x, y) of dc, in
    // dc's logical coordinates. The picture's colours are matched to dc's palette, as a blit of
    // a DIB's are.
    void Draw(HDC dc, int x, int y, const RECT& source) const;

private:
    // It tells the pictures it has made regions from apart by where they are.
    friend VQTRG_API HRGN CreateRegionFromDib(const CResourceDib& picture, COLORREF key);

    const BITMAPINFO* m_info = nullptr;
    const BYTE* m_bits = nullptr;
    HMODULE m_pinned = nullptr;
};

// The region of the pixels of picture that are not key, in the picture's coordinates (null on
// failure). The caller owns it.
VQTRG_API HRGN CreateRegionFromDib(const CResourceDib& picture, COLORREF key);
