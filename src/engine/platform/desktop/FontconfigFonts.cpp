// Where the desktop finds a font's file: through fontconfig, as every other program does.
#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/text/Font.h"

namespace engine {

std::string Font::FindFontFile(std::string_view family) {
    std::string found;
    // A private configuration, released when done, keeps no fontconfig state alive.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return found;
    const std::string name(family);
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()))) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* matchedFamily = nullptr;
            // fontconfig always answers with something; accept it only when the family is
            // the one asked for, or when the request was a generic family.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
                const std::string got = reinterpret_cast<const char*>(matchedFamily);
                if (got == name || name == "sans-serif")
                    found = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace engine
