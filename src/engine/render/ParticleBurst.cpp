/*
 * Turns one call to Play into a set of particles that live and move on the CPU. Play only raises a
 * flag; the next Simulate, run from the frame hook, emits the whole set, and later calls age, move
 * and remove the particles. Draw then builds one quad per visible particle and sends them all as a
 * single triangle batch with one image.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace engine {

namespace {
// Seeds for the bursts of one engine, handed out in order so a run repeats.
struct ParticleSeeds {
    std::uint64_t next = 0x9A27C1E5u;
};

const std::shared_ptr<const Image>& DefaultDot() {
    static const auto dot = std::make_shared<const Image>(Image::SoftDot(32));
    return dot;
}
}  // namespace

void ParticleBurst::OnActivated() {
    if (playOnActivate_) Play();
}

void ParticleBurst::OnDeactivated() {
    Stop();
}

void ParticleBurst::Stop() {
    pending_ = false;
    particles_.clear();
}

void ParticleBurst::OnFrame() {
    Simulate(GetEngine().Clock().deltaTime);
}

void ParticleBurst::Emit() {
    // The seed is taken at the first emission and kept, so later bursts of this component continue
    // the same random sequence.
    if (!seeded_) {
        rng_.Seed(GetEngine().Service<ParticleSeeds>().next++);
        seeded_ = true;
    }
    const Vec2 origin = Object().Position().xy();
    const float base = Object().Rotation();
    for (int i = 0; i < count_; ++i) {
        Particle p;
        // Even spacing with jitter spreads the burst round without visible gaps.
        const float slot = count_ > 0 ? (static_cast<float>(i) + rng_.Range(0.0f, 1.0f)) /
                                            static_cast<float>(count_)
                                      : 0;
        const float direction = base + (slot - 0.5f) * arcDegrees_;
        p.position = origin;
        p.velocity = Vec2{1, 0}.Rotated(direction) * (speed_ * rng_.Range(0.35f, 1.0f));
        // The floor keeps the lifetime above zero, because Draw divides the age by it.
        p.lifetime = std::max(0.01f, lifetime_ * rng_.Range(0.6f, 1.0f));
        p.size = size_ * rng_.Range(0.5f, 1.0f);
        p.angle = rng_.Range(0.0f, 360.0f);
        p.spin = rng_.Range(-180.0f, 180.0f);
        const float shade = 1.0f - colorVariation_ * rng_.Range(0.0f, 1.0f);
        p.color = {startColor_.r * shade, startColor_.g * shade, startColor_.b * shade,
                   startColor_.a};
        particles_.push_back(p);
    }
}

void ParticleBurst::Simulate(float dt) {
    if (pending_) {
        pending_ = false;
        Emit();
        return;  // a fresh burst is first seen at its origin
    }
    if (dt <= 0 || particles_.empty()) return;
    // Exponential decay makes the drag independent of the frame rate: two steps of 0.05 s slow a
    // particle as much as one of 0.1 s, to 74 % at drag 3.
    const float slow = std::exp(-drag_ * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity_ * dt;
        p.velocity = p.velocity * slow;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(DrawContext& context, const CameraView& view) {
    if (particles_.empty()) return;
    const Image* image = sprite_ && sprite_->image ? sprite_->image.get() : DefaultDot().get();
    PixelRect uv{0, 0, 1, 1};
    if (sprite_ && sprite_->image) {
        const float w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
        uv = {sprite_->rect.x / w, sprite_->rect.y / h, sprite_->rect.width / w,
              sprite_->rect.height / h};
    }
    vertices_.clear();
    indices_.clear();
    const float ppu = view.PixelsPerUnit();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Halfway through its life a particle has a quarter of its alpha and 72.5 % of its size.
        const float fade = (1.0f - t) * (1.0f - t);
        const float half = 0.5f * p.size * (1.0f - 0.55f * t) * ppu;
        if (half <= 0.05f || fade <= 0) continue;
        const Vec2 c = view.WorldToPixel(p.position);
        // Taking off the view's rotation turns the particle with the world; the second axis is the
        // first turned by 90 degrees.
        const Vec2 ax = Vec2{half, 0}.Rotated(p.angle - view.rotation);
        const Vec2 ay = Vec2{-ax.y, ax.x};
        Color color = p.color;
        color.a *= fade;
        // Read from the vertex count, not the loop position, since skipped particles add no
        // vertices.
        const int base = static_cast<int>(vertices_.size());
        const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        vertices_.push_back({c - ax - ay, color, {u0, v1}});
        vertices_.push_back({c + ax - ay, color, {u1, v1}});
        vertices_.push_back({c + ax + ay, color, {u1, v0}});
        vertices_.push_back({c - ax + ay, color, {u0, v0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    context.DrawTriangles(image, vertices_, indices_);
}

}  // namespace engine
