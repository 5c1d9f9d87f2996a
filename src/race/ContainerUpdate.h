#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

// The paint container on a runner's back: how many levels of paint it carries, shown by
// the height of the paint column inside it.
class ContainerUpdate : public engine::Component {
public:
    static constexpr float TILE_POSITION = 0.38f;
    // Vertical scale of an empty column, and what each level adds.
    static constexpr float COLOR_DEFAULT_POSY = 0.0f;
    static constexpr float COLOR_UPDATE_POSY = 0.2f;
    // The column's scale when the container is full to the rim (five levels); more levels
    // count but show no higher.
    static constexpr float kFullScale = 1.0f;

    // The paint column's material (taken by InitContainer).
    std::shared_ptr<engine::Material> containerMaterial;
    // The node whose vertical scale shows the paint level; its renderer is the column.
    engine::Ref<engine::Transform> containerColor;
    // Levels of paint carried; one is used per paint step.
    int containerCount = 0;

    // Takes the column's material and empties the container.
    void InitContainer();
    void ResetContainer();
    void AddContainer();
    // Uses one level; false (and a log line) when there is none.
    bool RemoveContainer();
    // True when paint is left; otherwise logs and answers false.
    bool CheckContainer() const;
    void UpdateContainerColor(engine::Color color);
    int TotalContainerCount() const { return containerCount; }

private:
    void ShowLevel();
};
