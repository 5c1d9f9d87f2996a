#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class HouseManager;

namespace scenes {

// Says on a house's badge which part the percentage is of ("WALL", "DOOR", "ROOF"), in the
// percentage's colour, and keeps the disc under the team mark in the colour that contrasts
// most with the mark. The house's own code writes the percentage and the colours.
class HouseBadge : public engine::Component {
public:
    engine::Ref<HouseManager> house;
    engine::Ref<engine::TextLabel> percent;
    engine::Ref<engine::TextLabel> part;
    engine::Ref<engine::SpriteRenderer> mark, disc;

    // The word for a house part (empty for none).
    static const char* PartName(int houseElement);

protected:
    void LateUpdate() override;
};

}  // namespace scenes
