// A fading ribbon along the path its object has taken.
//
// While emitting, each frame adds the object's world position (once it has
// moved at least minVertexDistance since the last point), and the ribbon's
// head follows the object. Every point fades and narrows from the start
// width and colour to the end ones over `time` seconds of scaled game time,
// then drops off. Turning emitting off stops new points; the ribbon left
// behind still fades away. Deactivating the object clears the ribbon.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
    VANTLE_COMPONENT(TrailRenderer)
  public:
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    /// How long a point of the ribbon lives, in seconds.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float units) { startWidth_ = units; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float units) { endWidth_ = units; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float units) { minVertexDistance_ = units; }

    /// Removes the whole ribbon.
    void Clear() { points_.clear(); }
    /// Recorded points (the moving head not included).
    std::size_t PointCount() const { return points_.size(); }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Draw(DrawContext& context, const CameraView& view) override;

  private:
    struct Point {
        Vec2 position;
        double time;
    };
    void Update(double now);

    bool emitting_ = true;
    float time_ = 1.0f;
    float startWidth_ = 0.3f;
    float endWidth_ = 0.0f;
    Color startColor_{1, 1, 1, 1};
    Color endColor_{1, 1, 1, 0};
    float minVertexDistance_ = 0.05f;

    std::deque<Point> points_;  // oldest first
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
