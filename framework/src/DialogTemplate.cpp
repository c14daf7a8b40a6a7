/*
 * Builds dialog templates in memory and reads existing ones in either the classic or the extended
 * layout. CDialogTemplate appends WORDs in the classic layout: a header, then one DWORD-aligned
 * item per control, bumping the header's control count with each one. On the reading side,
 * WalkTemplate makes one bounded pass through a template with a TemplateReader. It yields the
 * template's size, its header size, where the control count sits, and whether any control names a
 * class outside the predefined table. TemplateSize, HoldsOtherControlClass, MakeFrameTemplate and
 * ReadControls all rest on that walk, so a malformed template yields 0, false or empty results.
 */
#include "DialogTemplate.h"

#include "CString.h"

#include <cstring>

namespace {
// The atom is the ordinal written after 0xFFFF in place of a class name, as AddControl does.
struct PredefinedClass {
    const char* name;
    WORD atom;
};
const PredefinedClass kPredefinedClasses[] = {{"BUTTON", 0x0080},    {"EDIT", 0x0081},
                                              {"STATIC", 0x0082},    {"LISTBOX", 0x0083},
                                              {"SCROLLBAR", 0x0084}, {"COMBOBOX", 0x0085}};

// Reads a template within its byte limit; any read past it marks the template bad.
class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t limit) : m_data(data), m_limit(limit) {}

    WORD Word() {
        WORD value = 0;
        Read(&value, sizeof(value));
        return value;
    }
    DWORD Dword() {
        DWORD value = 0;
        Read(&value, sizeof(value));
        return value;
    }
    // m_offset never passes m_limit, so the remaining count cannot underflow; a skip that is too
    // long marks the reader bad and leaves the offset where it was.
    void Skip(size_t bytes) {
        if (bytes > m_limit - m_offset)
            m_bad = true;
        else
            m_offset += bytes;
    }
    // A name or an ordinal: 0, 0xFFFF plus a number, or a wide text ended by 0.
    void SkipNameOrOrdinal() {
        WORD first = Word();
        if (first == 0xFFFF)
            Skip(sizeof(WORD));
        else if (first != 0)
            SkipText(first);
    }
    // A wide text ended by 0, of which first letter was read already (0: none).
    void SkipText(WORD first = 1) {
        // Word returns 0 once the reader is bad, so a text cut off by the limit ends the loop
        // rather than running on.
        for (WORD letter = first; !m_bad && letter != 0;)
            letter = Word();
    }
    // A control's class or text: an ordinal (0xFFFF and a number) or a wide text in place.
    void ReadNameOrOrdinal(const WCHAR*& text, WORD& ordinal) {
        // The position is taken before the first word so that text points at the first character;
        // only one of text and ordinal is written, and the other keeps the caller's value.
        const BYTE* here = Here();
        WORD first = Word();
        if (first == 0xFFFF) {
            ordinal = Word();
            return;
        }
        SkipText(first);
        text = reinterpret_cast<const WCHAR*>(here);
    }
    // Where the next field starts (null without a template).
    const BYTE* Here() const { return m_data ? m_data + m_offset : nullptr; }
    // Offsets count from the template's start: offset 18 skips 2 to reach 20, and offset 20 skips
    // nothing.
    void AlignToDword() { Skip((4 - m_offset % 4) % 4); }
    size_t Offset() const { return m_offset; }
    bool Bad() const { return m_bad || !m_data; }

private:
    // A refused read leaves both the value and the offset untouched, which is why Word and Dword
    // start from 0.
    void Read(void* value, size_t bytes) {
        if (!m_data || bytes > m_limit - m_offset) {
            m_bad = true;
            return;
        }
        std::memcpy(value, m_data + m_offset, bytes);
        m_offset += bytes;
    }

    const BYTE* m_data;
    size_t m_limit;
    size_t m_offset = 0;
    bool m_bad = false;
};

// An extended template opens with version 1 followed by the 0xFFFF signature; any other first two
// words are read as a classic header.
bool IsExtended(const void* dialogTemplate) {
    const auto* words = static_cast<const WORD*>(dialogTemplate);
    return words[0] == 1 && words[1] == 0xFFFF;
}

// Offsets of the header fields in the two layouts.
struct Layout {
    size_t style;
    size_t exStyle;
    size_t cx;
};
// Classic: style at 0, extended style at 4, the count at 8, x and y at 10 and 12, cx at 14.
// Extended: help id at 4, extended style at 8, style at 12, the count at 16, x and y at 18 and 20,
// cx at 22.
constexpr Layout kClassic{0, 4, 14};
constexpr Layout kExtended{12, 8, 22};

const Layout& LayoutOf(const void* dialogTemplate) {
    return IsExtended(dialogTemplate) ? kExtended : kClassic;
}

// memcpy reads the field whatever its alignment within the byte buffer.
template <typename T> T FieldAt(const void* dialogTemplate, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const BYTE*>(dialogTemplate) + offset, sizeof(value));
    return value;
}
} // namespace

CDialogTemplate::CDialogTemplate(DWORD style, const RECT& rect, const char* caption,
                                 const char* fontFace, WORD pointSize, DWORD exStyle) {
    // DS_SETFONT is kept in step with fontFace, because readers such as WalkTemplate expect the
    // font fields only when the bit is set.
    if (fontFace)
        style |= DS_SETFONT;
    else
        style &= ~static_cast<DWORD>(DS_SETFONT);
    AppendDword(style);
    AppendDword(exStyle);
    // The two DWORDs take words 0 to 3, so this count is m_words[4], the word AddControl
    // increments.
    m_words.push_back(0); // control count, raised by AddControl
    m_words.push_back(static_cast<WORD>(rect.left));
    m_words.push_back(static_cast<WORD>(rect.top));
    m_words.push_back(static_cast<WORD>(rect.right - rect.left));
    m_words.push_back(static_cast<WORD>(rect.bottom - rect.top));
    m_words.push_back(0); // no menu
    m_words.push_back(0); // the default dialog class
    AppendText(caption);
    if (fontFace) {
        m_words.push_back(pointSize);
        AppendText(fontFace);
    }
}

void CDialogTemplate::AddControl(const char* className, const char* text, WORD id, DWORD style,
                                 const RECT& rect, DWORD exStyle) {
    // Each control item must start on a DWORD boundary of the template.
    AlignToDword();
    AppendDword(style);
    AppendDword(exStyle);
    m_words.push_back(static_cast<WORD>(rect.left));
    m_words.push_back(static_cast<WORD>(rect.top));
    m_words.push_back(static_cast<WORD>(rect.right - rect.left));
    m_words.push_back(static_cast<WORD>(rect.bottom - rect.top));
    m_words.push_back(id);
    WORD atom = 0;
    // Names are matched without regard to case; a predefined class is stored as 0xFFFF plus its
    // atom, any other name as wide text, and a null name as a lone 0.
    for (const PredefinedClass& predefined : kPredefinedClasses) {
        if (className && CString(className).CompareNoCase(predefined.name) == 0)
            atom = predefined.atom;
    }
    if (atom) {
        m_words.push_back(0xFFFF);
        m_words.push_back(atom);
    } else {
        AppendText(className);
    }
    AppendText(text);
    m_words.push_back(0); // no creation data
    ++m_words[4];
}

void CDialogTemplate::AppendText(const char* text) {
    if (text && *text) {
        // A length of -1 makes the converted count include the terminating zero, so the stored
        // text is already ended; null or empty text stores just that zero word.
        int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        size_t start = m_words.size();
        m_words.resize(start + static_cast<size_t>(length));
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<wchar_t*>(&m_words[start]),
                              length);
    } else {
        m_words.push_back(0);
    }
}

void CDialogTemplate::AppendDword(DWORD value) {
    m_words.push_back(LOWORD(value));
    m_words.push_back(HIWORD(value));
}

void CDialogTemplate::AlignToDword() {
    // m_words holds 2-byte units, so an odd count means the offset is 2 past a DWORD boundary.
    if (m_words.size() % 2)
        m_words.push_back(0);
}

namespace {
struct TemplateWalk {
    // headerSize and countOffset are filled in even for a template found malformed later; only
    // size tells failure.
    size_t size = 0;         // 0: malformed
    size_t headerSize = 0;   // the bytes before the first control
    size_t countOffset = 0;  // where the number of controls is
    bool otherClass = false; // a control of a class beyond the system's predefined ones
};

// Reads one control; its texts point into the template.
void ReadControl(TemplateReader& reader, bool extended, vqtr::dlg::DialogControl& control) {
    // The extended layout puts the help id and extended style before the style; the classic layout
    // has style first and no help id.
    if (extended) {
        control.helpId = reader.Dword();
        control.exStyle = reader.Dword();
        control.style = reader.Dword();
    } else {
        control.style = reader.Dword();
        control.exStyle = reader.Dword();
    }
    control.x = static_cast<short>(reader.Word());
    control.y = static_cast<short>(reader.Word());
    control.cx = static_cast<short>(reader.Word());
    control.cy = static_cast<short>(reader.Word());
    // An extended template's id is a signed 32-bit number, a classic one's 16 bits.
    control.id = extended ? static_cast<LONG_PTR>(static_cast<LONG>(reader.Dword()))
                          : static_cast<LONG_PTR>(reader.Word());
    reader.ReadNameOrOrdinal(control.className, control.classAtom);
    reader.ReadNameOrOrdinal(control.text, control.textOrdinal);
    // creationData points at the size word itself, with dataSize bytes following it; a size of 0
    // leaves creationData null.
    const BYTE* data = reader.Here();
    WORD dataSize = reader.Word();
    control.creationData = dataSize ? data : nullptr;
    reader.Skip(dataSize);
}

// Whether a template's class name is the given predefined one, letters in any case. Compared
// in place: every template is walked at each dialog's creation, control by control.
bool NamesClass(const WCHAR* name, const char* predefined) {
    // Only ASCII letters are folded, so the comparison needs no locale.
    auto upper = [](unsigned letter) {
        return letter >= 'a' && letter <= 'z' ? letter - 32 : letter;
    };
    // A match requires both names to end together: "EDITX" against "EDIT" stops with 'X' left over
    // and gives false.
    for (; *name && *predefined; ++name, ++predefined) {
        if (upper(*name) != upper(static_cast<unsigned char>(*predefined)))
            return false;
    }
    return *name == 0 && *predefined == 0;
}

bool IsOtherClass(const vqtr::dlg::DialogControl& control) {
    // A null or empty class name is not counted as another class.
    if (!control.className || !*control.className)
        return false;
    for (const PredefinedClass& predefined : kPredefinedClasses) {
        if (NamesClass(control.className, predefined.name))
            return false;
    }
    return true;
}

TemplateWalk WalkTemplate(const void* dialogTemplate, size_t limit,
                          std::vector<vqtr::dlg::DialogControl>* controls = nullptr) {
    TemplateWalk walk;
    TemplateReader reader(static_cast<const BYTE*>(dialogTemplate), limit);
    // A null template, or a limit shorter than a classic header, is malformed before any field is
    // read.
    if (reader.Bad() || limit < sizeof(DLGTEMPLATE))
        return walk;
    bool extended = IsExtended(dialogTemplate);
    DWORD style = 0;
    if (extended) {
        // The 12 bytes are the version and signature (4), the help id (4) and the extended style
        // (4), leaving the style next.
        reader.Skip(12); // version, signature, help id, extended style
        style = reader.Dword();
    } else {
        style = reader.Dword();
        reader.Skip(4);
    }
    walk.countOffset = reader.Offset();
    WORD count = reader.Word();
    reader.Skip(4 * sizeof(WORD)); // x, y, cx, cy
    reader.SkipNameOrOrdinal();    // menu
    reader.SkipNameOrOrdinal();    // window class
    reader.SkipText();             // caption
    if (style & DS_SETFONT) {
        // A classic font block has only the point size (2 bytes); an extended one adds weight (2),
        // italic (1) and character set (1), 6 bytes in all.
        reader.Skip(extended ? 6 : 2); // point size (weight, italic, character set)
        reader.SkipText();
    }
    walk.headerSize = reader.Offset();
    // The count comes from the header, and the loop stops at the first read past the limit.
    for (WORD item = 0; item < count && !reader.Bad(); ++item) {
        reader.AlignToDword();
        vqtr::dlg::DialogControl control;
        ReadControl(reader, extended, control);
        walk.otherClass = IsOtherClass(control) || walk.otherClass;
        // Only controls read without a fault are collected.
        if (controls && !reader.Bad())
            controls->push_back(control);
    }
    // A good walk always reads at least the header, so a size of 0 can only mean a bad read.
    walk.size = reader.Bad() ? 0 : reader.Offset();
    return walk;
}
} // namespace

namespace vqtr::dlg {
size_t TemplateSize(const void* dialogTemplate, size_t limit) {
    return WalkTemplate(dialogTemplate, limit).size;
}

// A malformed template answers false even if some control it did read named another class.
bool HoldsOtherControlClass(const void* dialogTemplate, size_t limit) {
    TemplateWalk walk = WalkTemplate(dialogTemplate, limit);
    return walk.size != 0 && walk.otherClass;
}

const void* FindTemplateResource(HINSTANCE module, UINT id, size_t& limit) {
    HRSRC info = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)); // RT_DIALOG
    HGLOBAL loaded = info ? ::LoadResource(module, info) : nullptr;
    if (!loaded)
        return nullptr;
    // The limit is written only when the resource loads; on failure the caller's value is left as
    // it was.
    limit = ::SizeofResource(module, info);
    return ::LockResource(loaded);
}

// Reads cx and cy from the header without checking a byte limit, so the caller must pass a whole
// header; only a null template gives false.
bool TemplateExtent(const void* dialogTemplate, SIZE& size) {
    if (!dialogTemplate)
        return false;
    size_t offset = LayoutOf(dialogTemplate).cx;
    size.cx = static_cast<short>(FieldAt<WORD>(dialogTemplate, offset));
    size.cy = static_cast<short>(FieldAt<WORD>(dialogTemplate, offset + 2));
    return true;
}

DWORD TemplateStyle(const void* dialogTemplate) {
    return dialogTemplate ? FieldAt<DWORD>(dialogTemplate, LayoutOf(dialogTemplate).style) : 0;
}

namespace {
// Copies exactly the walked bytes, ending after the last control's creation data; a malformed
// template gives an empty vector.
std::vector<BYTE> CopyTemplate(const void* dialogTemplate, size_t limit) {
    size_t size = TemplateSize(dialogTemplate, limit);
    if (size == 0)
        return {};
    return std::vector<BYTE>(static_cast<const BYTE*>(dialogTemplate),
                             static_cast<const BYTE*>(dialogTemplate) + size);
}
} // namespace

std::vector<BYTE> MakeChildTemplate(const void* dialogTemplate, size_t limit) {
    std::vector<BYTE> copy = CopyTemplate(dialogTemplate, limit);
    if (copy.empty())
        return copy;
    const Layout& layout = LayoutOf(dialogTemplate);
    constexpr DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                      WS_BORDER | WS_DLGFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                                      WS_VISIBLE | DS_MODALFRAME | DS_CENTER | DS_SYSMODAL |
                                      DS_ABSALIGN;
    constexpr DWORD kFrameExStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE |
                                     WS_EX_STATICEDGE | WS_EX_APPWINDOW | WS_EX_TOOLWINDOW;
    // Frame and top-level bits are cleared and WS_CHILD | DS_CONTROL set, so the copy makes a
    // borderless child page; WS_EX_CONTROLPARENT then lets dialog keyboard navigation move into
    // the page's controls.
    DWORD style =
        (FieldAt<DWORD>(copy.data(), layout.style) & ~kTopLevelStyles) | WS_CHILD | DS_CONTROL;
    DWORD exStyle =
        (FieldAt<DWORD>(copy.data(), layout.exStyle) & ~kFrameExStyles) | WS_EX_CONTROLPARENT;
    std::memcpy(copy.data() + layout.style, &style, sizeof(style));
    std::memcpy(copy.data() + layout.exStyle, &exStyle, sizeof(exStyle));
    return copy;
}

// Keeps only the header bytes and sets their control count to 0, so the window system builds just
// the frame; addedExStyle is ORed into the extended style, and a value of 0 leaves it unchanged.
std::vector<BYTE> MakeFrameTemplate(const void* dialogTemplate, size_t limit, DWORD addedExStyle) {
    TemplateWalk walk = WalkTemplate(dialogTemplate, limit);
    if (walk.size == 0)
        return {};
    std::vector<BYTE> frame(static_cast<const BYTE*>(dialogTemplate),
                            static_cast<const BYTE*>(dialogTemplate) + walk.headerSize);
    const WORD noControls = 0;
    std::memcpy(frame.data() + walk.countOffset, &noControls, sizeof(noControls));
    const Layout& layout = LayoutOf(dialogTemplate);
    DWORD exStyle = FieldAt<DWORD>(frame.data(), layout.exStyle) | addedExStyle;
    std::memcpy(frame.data() + layout.exStyle, &exStyle, sizeof(exStyle));
    return frame;
}

// The class and text pointers in each DialogControl point into dialogTemplate, which must outlive
// the vector; on failure the list is cleared, so no partial list remains.
bool ReadControls(const void* dialogTemplate, size_t limit, std::vector<DialogControl>& controls) {
    controls.clear();
    if (WalkTemplate(dialogTemplate, limit, &controls).size != 0)
        return true;
    controls.clear();
    return false;
}
} // namespace vqtr::dlg
