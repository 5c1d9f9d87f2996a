/*
 * Copies the title's text to its shade in LateUpdate when they differ.
 */
#include "scenes/ui/TextShade.h"

#include "engine/ui/Text.h"

namespace scenes {

void TextShade::LateUpdate() {
    if (title && shade && shade->text != title->text) shade->text = title->text;
}

}  // namespace scenes
