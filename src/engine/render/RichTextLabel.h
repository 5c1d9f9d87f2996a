#pragma once

#include "engine/render/TextLabel.h"

namespace engine {

// A world text label that reads rich-text tags: <color=#rrggbb[aa]> or <color=name>, <b>,
// <size=N> (percent of fontSize when it ends in %, else world units) and their closings.
class RichTextLabel : public TextLabel {
public:
    RichTextLabel() { richText = true; }
};

}  // namespace engine
