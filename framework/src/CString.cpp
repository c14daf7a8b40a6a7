/*
 * Wraps a std::string in a CString interface. Null text pointers act as the empty string, and
 * out-of-range int positions are clamped or answered with -1. Editing members change the text in
 * place and return *this so calls can chain, as Trim does. GetBuffer and ReleaseBuffer must be
 * paired around direct writes to the characters.
 */
#include "CString.h"

#include "Module.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

CString& CString::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char c) {
    m_text += c;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    result += b;
    return result;
}

// Null compares as the empty string, so Compare(nullptr) is 0 for an empty CString and positive
// otherwise.
int CString::Compare(const char* other) const {
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const {
    return lstrcmpiA(m_text.c_str(), other ? other : "");
}

// A start equal to the length is accepted and finds nothing unless sub is empty; a negative or
// larger start, or a null sub, gives -1 without searching.
int CString::Find(const char* sub, int start) const {
    if (!sub || start < 0 || start > GetLength())
        return -1;
    auto at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char c, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    auto at = m_text.find(c, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
    auto at = m_text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

// Both ends are clamped to the text: for "hello", Mid(1, 10) cuts count to 4 and gives "ello", and
// Mid(9, 2) gives the empty string.
CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

// After clamping, the suffix starts at size - count: Right(3) of "hello" starts at 2 and gives
// "llo", and a count above the length gives the whole text.
CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString& CString::MakeUpper() {
    for (char& c : m_text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : m_text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::TrimLeft() {
    auto first = std::find_if(m_text.begin(), m_text.end(),
                              [](unsigned char c) { return !std::isspace(c); });
    m_text.erase(m_text.begin(), first);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty() && std::isspace(static_cast<unsigned char>(m_text.back())))
        m_text.pop_back();
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

// Each search restarts just past the inserted text, so a replacement is never matched again:
// replacing "a" with "ab" in "aa" finds 0, then 2, gives "abab" and returns 2. A null newText
// deletes every match.
int CString::Replace(const char* oldText, const char* newText) {
    if (!oldText || !*oldText)
        return 0;
    std::string replacement = newText ? newText : "";
    size_t oldLength = std::strlen(oldText);
    int count = 0;
    for (size_t at = m_text.find(oldText); at != std::string::npos;
         at = m_text.find(oldText, at + replacement.size())) {
        m_text.replace(at, oldLength, replacement);
        ++count;
    }
    return count;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// The measuring pass works on a copy because formatting consumes a va_list, and the second pass
// needs args unread; a negative length leaves the text empty.
void CString::FormatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        m_text.clear();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_text.assign(buffer.data(), static_cast<size_t>(length));
}

BOOL CString::LoadString(UINT id) {
    // A string resource is at most 4097 characters long.
    char buffer[4100];
    // When the current resource module lacks the id, the module state's missing-resource hook may
    // name another module, and the load is tried once more there.
    int length = ::LoadStringA(AfxGetResourceHandle(), id, buffer, sizeof buffer);
    CModuleState* state = AfxGetModuleState();
    if (length <= 0 && state->pfnMissingResource) {
        if (HINSTANCE other = state->pfnMissingResource("string", id))
            length = ::LoadStringA(other, id, buffer, sizeof buffer);
    }
    if (length <= 0) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(buffer, static_cast<size_t>(length));
    return TRUE;
}

// Only grows the text, padding it with zero characters; the pointer stays valid until the string
// next changes.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

// A negative length keeps the text up to its first zero character; a given length is capped at the
// current one, so this never grows the text.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}
