/*
 * Maps a locale text to the file name of a resource module, maps a companion file to its language
 * variant, and reads the text direction of the resources in force. ResourceModuleFor works before
 * any module is loaded. InResourcesLanguage reads back the file name of the loaded
 * g_hQORResModule, so its result depends on which module LoadResourceModule took.
 */
#include "ResourceLanguage.h"

#include "CString.h"
#include "QorModule.h"
#include "resource.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr char kLanguagePrefix[] = "vqtrqorr_";
constexpr char kModuleExtension[] = ".dll";
} // namespace

std::string ResourceModuleFor(const char* localeText) {
    // The text must be exactly eight characters, and strtoul in base 16 must consume all of them;
    // any non-hex character fails the end check and gives the base module.
    if (!localeText || std::strlen(localeText) != 8)
        return kBaseResourceModule;
    char* end = nullptr;
    const unsigned long locale = std::strtoul(localeText, &end, 16);
    if (!end || *end != '\0')
        return kBaseResourceModule;
    const LANGID language = PRIMARYLANGID(LANGIDFROMLCID(static_cast<LCID>(locale)));
    if (language == LANG_ENGLISH || language == LANG_NEUTRAL)
        return kBaseResourceModule;
    char code[9] = {};
    // The language's ISO 639 name, as the system knows it.
    if (!::GetLocaleInfoA(MAKELCID(MAKELANGID(language, SUBLANG_DEFAULT), SORT_DEFAULT),
                          LOCALE_SISO639LANGNAME, code, sizeof code) ||
        !*code)
        return kBaseResourceModule;
    return std::string(kLanguagePrefix) + code + kModuleExtension;
}

std::string InResourcesLanguage(const std::string& baseFile) {
    char path[MAX_PATH] = {};
    if (!g_hQORResModule || !::GetModuleFileNameA(g_hQORResModule, path, MAX_PATH))
        return baseFile;
    std::string file(path);
    // Keeps only the name after the last backslash and lowercases it before the prefix is
    // compared.
    file.erase(0, file.find_last_of('\\') + 1);
    CharLowerA(file.data());
    const size_t prefix = sizeof kLanguagePrefix - 1;
    const size_t extension = sizeof kModuleExtension - 1;
    if (file.size() <= prefix + extension || file.compare(0, prefix, kLanguagePrefix) != 0 ||
        baseFile.size() <= extension)
        return baseFile;
    // For example, with base "name.dll" and loaded "vqtrqorr_de.dll" (15 characters): the code is
    // substr(9, 2) = "de", and the result is "name_de.dll".
    const std::string code = file.substr(prefix, file.size() - prefix - extension);
    return baseFile.substr(0, baseFile.size() - extension) + "_" + code + kModuleExtension;
}

bool ResourcesReadRightToLeft() {
    CString language;
    language.LoadString(IDS_LANGUAGE_NAME);
    return language.CompareNoCase("Hebrew") == 0 || language.CompareNoCase("Arabic") == 0;
}
