// Double buffering: drawing goes to an off-screen copy of an area of a target DC, in the target's
// own coordinates, and the destructor copies the result to the target at once (no flicker).
#pragma once

#include "UtilApi.h"

#include <Gdi.h>
#include <functional>
#include <optional>
#include <windows.h>

class VQTRUTIL_API CMemDC : public CDC {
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
    // The kept buffer's DC is lent with its state saved at this level; else the buffer has a DC
    // and a bitmap of its own.
    int m_lentState = 0;
    std::optional<CCompatibleDC> m_ownDC;
    CBitmap m_buffer;
    HPALETTE m_oldPalette = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
};
