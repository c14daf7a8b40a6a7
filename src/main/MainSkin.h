// The main window's skin: its picture, palette, logo and banner, and the hole through which the
// page sheet shows.
#pragma once

#include "Gdi.h"
#include "ResourceDib.h"
#include "Palette256.h"
#include "TransStatic.h"

class CMainSkin {
public:
    // Where the skin's picture stands in the client area (below the skin's own title band).
    static constexpr POINT kOffset{4, 22};

    // Loads the skin, sizes the window to it and places the logo and the banner; for a language
    // read right to left, the skin is turned, its column on the right.
    void Layout(CWnd& window);
    // Where a box of the skin's picture (as drawn, left to right) stands in the client area.
    RECT Place(const RECT& box) const;
    bool IsRightToLeft() const { return m_RightToLeft; }
    // The sheet laid over the whole window, with the skin's opaque pixels cut out of it.
    RECT SheetRect(const CWnd& window) const;
    RECT PageHole() const;
    void CutPageHole(HWND sheet, const RECT& sheetRect);
    // Paints the part of the skin inside `box` (client coordinates), but for what the sheet
    // covers once its hole is cut.
    void Paint(HDC dc, RECT box) const;
    bool RealizePalette(HDC dc) const { return m_Palette.Realize(dc); }

private:
    // The picture's part inside part (client coordinates, within the picture).
    void PaintPicture(HDC dc, const RECT& part) const;
    // The assistant's name under the wordmark, in the resources' language, in its box.
    void PaintTitle(HDC dc, RECT box) const;

    CPalette256 m_Palette;
    // Drawn in place from the resource module: the window-sized picture is never copied.
    CResourceDib m_Background;
    CTransStaticBmp m_Logo;
    CTransStaticBmp m_Banner;
    CFont m_TitleFont;
    CString m_Title;
    bool m_RightToLeft = false;
    // The largest rectangle of the page hole, in client coordinates: the sheet covers it, and
    // painting the skin there would be two thirds of every paint of the window for nothing.
    RECT m_HiddenByTheSheet{0, 0, 0, 0};
};
