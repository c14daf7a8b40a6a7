// Double buffering: drawing goes to an off-screen copy of an area of a target DC, in the target's
// own coordinates, and the destructor copies the result to the target at once (no flicker).
#pragma once

#include "UtilApi.h"

#include <Gdi.h>
#include <functional>
#include <windows.h>

class VQTRUTIL_API CMemDC : public CCompatibleDC {
public:
    // rect is in the target's logical coordinates; an empty rect draws nowhere.
    CMemDC(HDC target, const RECT& rect);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    const RECT& GetRect() const { return m_rect; }

    // Paints rect of target through one buffer of at most kBandBytes, a band of whole rows at a
    // time: paint draws in the target's coordinates and is called once for each band. A
    // window-sized buffer made for each paint costs more in fresh memory than the drawing.
    static constexpr size_t kBandBytes = 256 * 1024;
    static void PaintInBands(HDC target, const RECT& rect, const std::function<void(HDC)>& paint);

private:
    CMemDC(HDC target, const RECT& rect, int);
    // Copies what is drawn to the target, and makes the buffer the copy of rect next (no wider
    // nor taller than the buffer).
    void CopyAndMoveTo(const RECT& rect);
    void CopyToTarget() const;

    HDC m_target;
    RECT m_rect;
    HPALETTE m_oldPalette = nullptr;
    CBitmap m_buffer;    // a buffer of its own, when the kept one is not lent
    bool m_lent = false; // the kept buffer is selected
    HGDIOBJ m_oldBitmap = nullptr;
};
