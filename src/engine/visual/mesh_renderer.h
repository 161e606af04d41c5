#pragma once

#include "engine/scene/tintable.h"
#include "engine/visual/material.h"
#include "engine/visual/model.h"
#include "engine/visual/visual.h"

/// Shows a model at its object. The template key `model` is short for one of these.
class MeshRenderer : public Visual, public Tintable {
public:
    const Model& GetModel() const { return _model; }
    void SetModel(Model model) { _model = std::move(model); }
    /// Each renderer has a material of its own.
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }
    bool CastsShadows() const { return _shadows; }
    void SetCastsShadows(bool casts) { _shadows = casts; }

    Color Tint() const override { return _material.MainColor(); }
    void SetTint(Color color) override { _material.SetMainColor(color); }

    /// Builds the mesh if nothing has yet.
    virtual Bounds WorldBounds() const;
    void Draw(DrawList& list) const override;

private:
    Model _model;
    Material _material;
    bool _shadows = true;
    FIELDS(_model, _material, _shadows)
    CALLS(SetMaterial, SetTint)
};
