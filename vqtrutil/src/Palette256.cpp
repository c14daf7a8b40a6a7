/*
 * Builds a GDI palette from a LOGPALETTE held as RCDATA in the resource module, checking its
 * header and entry count against the data's size, and selects it into a DC only on a 256-colour
 * palette display. Create finds the resource and hands it to CreateFromData; both drop any earlier
 * palette, so a failure leaves none.
 */
#include "Palette256.h"

#include "CSpy.h"

#include <Module.h>

namespace {
constexpr WORD kPaletteVersion = 0x300;
}

BOOL CPalette256::Create(UINT resourceId) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(resourceId), RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) {
        CSpy spy;
        spy.OutputData("CPalette256::Create() palette resource not found");
        spy.OutputData(resourceId);
        m_palette.DeleteObject();
        return FALSE;
    }
    return CreateFromData(data, ::SizeofResource(module, found));
}

BOOL CPalette256::CreateFromData(const void* data, DWORD size) {
    m_palette.DeleteObject();
    const auto* palette = static_cast<const LOGPALETTE*>(data);
    // The 4-byte header is followed by 4 bytes per entry: 256 entries need at least 1028 bytes.
    bool sound = data && size >= 4 && palette->palVersion == kPaletteVersion &&
                 palette->palNumEntries >= 1 && palette->palNumEntries <= 256 &&
                 size >= 4u + 4u * palette->palNumEntries;
    if (!sound) {
        CSpy().OutputData("CPalette256::CreateFromData() malformed palette");
        return FALSE;
    }
    return m_palette.CreatePalette(palette) != nullptr;
}

bool CPalette256::Realize(HDC dc, BOOL background) const {
    // Nothing is selected without a DC, without a palette or on a device with no palette.
    if (!dc || !m_palette.IsValid() || !IsPaletteDisplay(dc))
        return false;
    ::SelectPalette(dc, m_palette, background);
    ::RealizePalette(dc);
    return true;
}

BOOL CPalette256::IsPaletteDisplay(HDC dc) {
    // A null DC means the screen, whose DC is taken and given back here.
    HDC screen = dc ? nullptr : ::GetDC(nullptr);
    HDC target = dc ? dc : screen;
    // Both RC_PALETTE and exactly 256 entries are needed.
    BOOL palette = target && (::GetDeviceCaps(target, RASTERCAPS) & RC_PALETTE) &&
                   ::GetDeviceCaps(target, SIZEPALETTE) == 256;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return palette;
}
