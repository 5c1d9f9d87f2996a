#pragma once

#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh at its object's transform with its own material. Pure data: the renderer
// reads it each frame; nothing here touches GL, so it works the same headless.
class MeshRenderer : public Component {
public:
    MeshRenderer() : material_(std::make_shared<Material>()) {}
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)),
          material_(material ? std::move(material) : std::make_shared<Material>()) {}

    // The mesh drawn (shared; may be null, then nothing is drawn).
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // This renderer's material (never null).
    const std::shared_ptr<Material>& material() const { return material_; }
    // Replaces the material; a null one is ignored.
    void SetMaterial(std::shared_ptr<Material> material) {
        if (material) material_ = std::move(material);
    }
    // Hidden renderers are skipped without disabling the component.
    bool visible = true;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
