// A one-shot burst of particles: a number of soft dots thrown out from the
// object at once, slowing down, shrinking and fading over their lifetime.
//
// It plays each time it is activated (when it is created active, or a pooled
// copy is switched on); the particles leave on the first frame after Play, so
// a start colour set right after making the copy still applies. Particles
// live in world space (moving the object afterwards does not drag them), run
// on scaled game time (they freeze at time scale 0), and are drawn like any
// renderer (sorting order, layer). The random directions come from the burst's
// own generator, seeded per engine in creation order, so game randomness and
// replays are untouched.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleBurst : public Renderer {
    VANTLE_COMPONENT(ParticleBurst)
  public:
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    int Count() const { return count_; }
    void SetCount(int count) { count_ = count < 0 ? 0 : count; }
    /// Longest particle life in seconds (each lives 60-100 % of it).
    float Lifetime() const { return lifetime_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    /// Fastest start speed in world units per second (each starts at 35-100 % of it).
    float Speed() const { return speed_; }
    void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
    /// Largest start diameter in world units.
    float Size() const { return size_; }
    void SetSize(float units) { size_ = units; }
    /// Downward pull in world units per second squared (0: none).
    float Gravity() const { return gravity_; }
    void SetGravity(float g) { gravity_ = g; }
    /// How fast particles slow down (per second; 0 keeps their speed).
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    /// Spread of directions in degrees, centred on the object's right (+x) direction.
    float ArcDegrees() const { return arcDegrees_; }
    void SetArcDegrees(float degrees) { arcDegrees_ = degrees; }
    /// Brightness spread between particles (0: every particle has exactly the start colour).
    float ColorVariation() const { return colorVariation_; }
    void SetColorVariation(float v) { colorVariation_ = v; }
    bool PlayOnActivate() const { return playOnActivate_; }
    void SetPlayOnActivate(bool play) { playOnActivate_ = play; }
    /// The particle's look (none: a soft round dot).
    const std::shared_ptr<const Sprite>& ParticleSprite() const { return sprite_; }
    void SetParticleSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    /// Throws a new burst on the next frame (particles of an earlier burst live on).
    void Play() { pending_ = true; }
    /// Removes every particle and any burst still to come.
    void Stop();
    /// A burst is waiting to be thrown, or particles are alive.
    bool IsPlaying() const { return pending_ || !particles_.empty(); }
    std::size_t AliveCount() const { return particles_.size(); }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Draw(DrawContext& context, const CameraView& view) override;

    /// Advances the particles by `dt` seconds (the frame hook does this with the frame time).
    void Simulate(float dt);

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        Color color;
    };
    void Emit();

    Color startColor_{1, 1, 1, 1};
    int count_ = 24;
    float lifetime_ = 0.8f;
    float speed_ = 6.0f;
    float size_ = 0.45f;
    float gravity_ = 0.0f;
    float drag_ = 3.0f;
    float arcDegrees_ = 360.0f;
    float colorVariation_ = 0.15f;
    bool playOnActivate_ = true;
    std::shared_ptr<const Sprite> sprite_;

    bool pending_ = false;
    bool seeded_ = false;
    Random rng_;
    std::vector<Particle> particles_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
