// Which resource module speaks the user's language: one module per language beside the module,
// English in the one every installation has. The choice follows the locale text (the user's
// locale, or VQTR_LOCALE): its primary language.
#pragma once

#include <string>

// The English resource module, which every installation has.
constexpr const char* kBaseResourceModule = "vqtrqorr.dll";

// The file of the resource module for a locale text (eight hexadecimal digits): the base module
// for English and for a text that names no locale, else "vqtrqorr_" + the language's two-letter
// code + ".dll" (the file may not exist: the caller then falls back to the base module).
std::string ResourceModuleFor(const char* localeText);

// The file of a companion module with texts (base "name.dll") in the language of the resource
// module in force: "name_<code>.dll" while a language's own module (vqtrqorr_<code>.dll) speaks,
// else the base itself.
std::string InResourcesLanguage(const std::string& baseFile);

// Whether the resources in force read right to left: their language name (string 8003) is
// "Hebrew" or "Arabic", compared without regard to case.
bool ResourcesReadRightToLeft();
